// The heroine's turn on the runway: five taps take her through her poses and to the front, three
// more through her poses there, and a ninth sends her off.
#pragma once

#include "app/kit/scene_frame.h"
#include "scenes/shows/stage_walk.h"

namespace brambleden {

class PoseWalk {
public:
    struct Route {
        Spot middle;
        Spot front;
        // Where the hand points at her in either place.
        Vec2 middleHint;
        Vec2 frontHint;
    };

    PoseWalk(SceneFrame& scene, Figure& heroine, const Route& route, Callback walkBack);

    // She walks to the middle of the runway and waits for the first tap.
    void start();
    bool isOver() const;

    void showHint() const;
    void tapAt(Vec2 point);

private:
    Vec2 hint() const;
    void walkToFront();
    void arriveAtFront();

    SceneFrame& scene_;
    Figure& heroine_;
    Route route_;
    Callback walkBack_;
    int taps_ = 0;
};

}  // namespace brambleden
