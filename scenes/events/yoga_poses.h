// On the mat: the player has the heroine try six poses, in any order, and each new one fills a
// sixth of the ring.
#pragma once

#include <set>

#include "app/kit/rub_meter.h"
#include "app/kit/scene_frame.h"

namespace brambleden {

class YogaPoses : public SceneLeg {
public:
    explicit YogaPoses(SceneFrame& scene);

private:
    void stepTouched(Vec2 point) override;
    void strikePose(std::size_t pose);
    void countNewPose();

    Figure& heroine_;
    std::vector<Sprite*> buttons_;
    RubMeter& ring_;
    std::set<std::size_t> posesDone_;
};

}  // namespace brambleden
