// The actions that change a node, over time or at once.
#include <cmath>

#include "engine/actions/actions.h"
#include "engine/assets.h"
#include "engine/graph/sprite.h"

namespace brambleden {
namespace {

using Apply = Action::Script::Apply;

// `begin` runs on the playback's first step, so starting values are read when the term's turn
// comes, not when the script is written.
Action change(double seconds, Action::Script::Begin begin) {
    return Action({.duration = seconds, .begin = std::move(begin)});
}

// The effect happens in `begin`, and the empty Apply leaves nothing to do at progress 1. With no
// duration it ends in the same step and hands all its time on.
Action atOnce(std::function<void(Node&)> effect) {
    return change(0, [effect = std::move(effect)](Node& node) {
        effect(node);
        return Apply{};
    });
}

// Moves the node along a path by steps, leaving room for whatever else moves it meanwhile.
Action followPath(double seconds, std::function<Vec2(double)> offsetAt) {
    return change(seconds, [offsetAt](Node& node) {
        // `done` is the offset already added, so each step adds just the difference: for an offset
        // of 50, progress 0.2 and then 0.5 add 10 and 15. Every start makes a new closure with
        // `done` at zero, so a repeated move goes on from where it got to.
        return [&node, offsetAt, done = Vec2{}](double progress) mutable {
            const Vec2 offset = offsetAt(progress);
            node.setPosition(node.position() + (offset - done));
            done = offset;
        };
    });
}

}  // namespace

Action wait(double seconds) {
    return change(seconds, nullptr);
}

// Sets the position outright between two fixed ends, so it overwrites what other actions add
// meanwhile.
Action moveTo(double seconds, Vec2 place) {
    return change(seconds, [place](Node& node) {
        return [&node, from = node.position(), place](double progress) {
            node.setPosition(mix(from, place, progress));
        };
    });
}

Action moveBy(double seconds, Vec2 offset) {
    return followPath(seconds, [offset](double progress) { return offset * progress; });
}

Action jumpBy(double seconds, Vec2 offset, double height, int jumps) {
    return followPath(seconds, [=](double progress) {
        // The fraction of the current hop. The parabola below peaks at `height` when it is 0.5:
        // with two jumps, that is at progress 0.25 and 0.75. At progress 1 it wraps to 0, so the
        // node lands exactly on the offset.
        const double inJump = std::fmod(progress * jumps, 1.0);
        return offset * progress + Vec2{0, height * 4 * inJump * (1 - inJump)};
    });
}

Action scaleTo(double seconds, double scale) {
    return scaleTo(seconds, scale, scale);
}

Action scaleTo(double seconds, double scaleX, double scaleY) {
    return change(seconds, [to = Vec2{scaleX, scaleY}](Node& node) {
        return [&node, from = Vec2{node.scaleX(), node.scaleY()}, to](double progress) {
            const Vec2 scale = mix(from, to, progress);
            node.setScale(scale.x, scale.y);
        };
    });
}

Action rotateTo(double seconds, double degrees) {
    return change(seconds, [degrees](Node& node) {
        // The turn lies within -180 to 180. From 350 to 10 it is 20, so the rotation runs from
        // -10, the same angle as 350, up to 10. Counting back from the goal makes the end value
        // exact.
        const double shortWay = std::remainder(degrees - node.rotation(), 360);
        return [&node, degrees, shortWay](double progress) {
            node.setRotation(degrees - shortWay * (1 - progress));
        };
    });
}

Action rotateBy(double seconds, double degrees) {
    return change(seconds, [degrees](Node& node) {
        return [&node, degrees, done = 0.0](double progress) mutable {
            node.setRotation(node.rotation() + degrees * (progress - done));
            done = progress;
        };
    });
}

// Fading from 255 to 0, progress 0.999 gives -254.7, which is cut to -254 and leaves an opacity of
// 1.
Action fadeTo(double seconds, int opacity) {
    return change(seconds, [opacity](Node& node) {
        return [&node, from = node.opacity(), opacity](double progress) {
            // Rounding towards the start: scenes read the end value as "the fade is over".
            node.setOpacity(from + static_cast<int>((opacity - from) * progress));
        };
    });
}

Action fadeIn(double seconds) {
    return fadeTo(seconds, 255);
}

Action fadeOut(double seconds) {
    return fadeTo(seconds, 0);
}

// With zero seconds `apply` is called once, with 1.
Action tween(double seconds, Apply apply) {
    return change(seconds, [apply](Node&) { return apply; });
}

// Pictures are loaded when the action is built, not when it plays. The last one gets its full time
// too, so three pictures at 0.1 take 0.3 seconds.
Action animate(const std::vector<std::string>& pictures, double secondsPerFrame) {
    std::vector<Action> terms;
    for (const std::string& name : pictures) {
        // Each term holds its picture, so that a loop does not load it again on every round.
        terms.push_back(atOnce([name, texture = assets().picture(name)](Node& node) {
            // On a node that is not a Sprite this does nothing, though the waits still pass.
            if (auto* sprite = dynamic_cast<Sprite*>(&node)) sprite->setTexture(name, texture);
        }));
        terms.push_back(wait(secondsPerFrame));
    }
    return sequence(std::move(terms));
}

std::vector<std::string> frames(const char* pattern, int first, int last) {
    std::vector<std::string> names;
    const int step = first <= last ? 1 : -1;
    // Both ends are included, so the loop stops one step beyond `last`: from 3 to 1 it gives 3, 2,
    // 1, and equal ends give one name.
    for (int i = first; i != last + step; i += step) names.push_back(format(pattern, i));
    return names;
}

Action call(Callback callback) {
    return atOnce([callback = std::move(callback)](Node&) {
        if (callback) callback();
    });
}

Action show() {
    return atOnce([](Node& node) { node.setVisible(true); });
}

Action hide() {
    return atOnce([](Node& node) { node.setVisible(false); });
}

Action place(Vec2 place) {
    return atOnce([place](Node& node) { node.setPosition(place); });
}

Action removeSelf() {
    return atOnce([](Node& node) { node.removeFromParent(); });
}

}  // namespace brambleden
