// The dimmer under boards and popups. While it is wholly up, something modal is on screen.
#pragma once

#include "engine/graph/sprite.h"

namespace brambleden {

// It starts down. Scenes may also fade it in and out in scripts of their own.
class BlackVeil : public Sprite {
public:
    static constexpr double kFadeTime = 0.5;

    explicit BlackVeil(int z = 2);

    bool isUp() const { return opacity() == 255; }
    bool isDown() const { return opacity() == 0; }

    // Waits, fades in, plays the term (as a rule a board's announce()), fades out, calls `then`.
    void cover(double delay, const Action& term, Callback then = {});
    // Waits, fades in and calls `then`. From now on no photo lowers it.
    void raiseForGood(double delay, Callback then = {});
    // Up at once, and down again after the hold, unless the scene has raised it itself by then.
    void dimForPhoto(double hold);

private:
    Node& photoFade_;  // runs the photo's fade apart from the veil's own scripts
    bool upForGood_ = false;
    bool covering_ = false;
};

}  // namespace brambleden
