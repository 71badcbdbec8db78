// The memory game of the night dance: six pads light up in turn, and the player repeats the order.
// The board also carries the knob for the tune's volume.
#pragma once

#include <vector>

#include "app/kit/scene_frame.h"

namespace brambleden {

// It waits below the screen. Points are in the scene's coordinates.
class BeatBoard : public Sprite {
public:
    // `reward` is called for each sequence that is repeated.
    BeatBoard(SceneFrame& scene, Callback reward);

    // The board rises and shows its first sequence.
    void start(SoundId tune);
    void closePads() { padsOpen_ = false; }
    void tapPadAt(Vec2 point);

    void grabKnobAt(Vec2 point);
    void dragKnobTo(Vec2 point);
    void releaseKnob() { knobHeld_ = false; }

private:
    struct Pad {
        Sprite& button;
        Sprite& highlight;
    };

    Vec2 onBoard(Vec2 point) const { return fromWorld(scene_.toWorld(point)); }
    void runOnPads(const Action& action);
    void setBeatTapAfter(double seconds);
    void setBeatTap();
    void judge(std::size_t pad);
    void refuse();
    void accept();

    SceneFrame& scene_;
    Callback reward_;
    Sprite& light_;
    Sprite* knob_;
    std::vector<Pad> pads_;
    std::vector<std::size_t> sequence_;
    std::size_t repeated_ = 0;
    int level_ = 0;
    bool padsOpen_ = false;
    bool knobHeld_ = false;
    SoundId tune_ = SoundId::None;
};

}  // namespace brambleden
