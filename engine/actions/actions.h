// The vocabulary that scenes write their scripts in. Times are in seconds and come first.
//
//     door.run(sequence(wait(1), backOut(moveBy(0.5, {50, 0})), call([this] { walkIn(); })));
#pragma once

#include <concepts>
#include <string>

#include "engine/actions/action.h"
#include "engine/geometry.h"

namespace brambleden {

// Changes over time. The relative ones (...By) add up when several run on one node.
Action wait(double seconds);
Action moveTo(double seconds, Vec2 place);
Action moveBy(double seconds, Vec2 offset);
Action jumpBy(double seconds, Vec2 offset, double height, int jumps);
Action scaleTo(double seconds, double scale);
Action scaleTo(double seconds, double scaleX, double scaleY);
Action rotateTo(double seconds, double degrees);
Action rotateBy(double seconds, double degrees);
Action fadeTo(double seconds, int opacity);
Action fadeIn(double seconds);
Action fadeOut(double seconds);
// Calls `apply` with the progress from 0 to 1.
Action tween(double seconds, Action::Script::Apply apply);

// Shows each picture in turn on a sprite, and leaves it on the last.
Action animate(const std::vector<std::string>& pictures, double secondsPerFrame);
// The names that a pattern gives from `first` to `last`, up or down: frames("Water%i.png", 1, 2).
std::vector<std::string> frames(const char* pattern, int first, int last);

// At once.
Action call(Callback callback);
Action show();
Action hide();
Action place(Vec2 place);
Action removeSelf();

// A sequence carries left-over time into its next term.
Action sequence(std::vector<Action> terms);
Action together(std::vector<Action> terms);
Action repeat(std::uint64_t times, Action term);
Action atSpeed(double speed, Action term);

template <std::same_as<Action>... Terms>
Action sequence(Action first, Action second, Terms... rest) {
    return sequence(std::vector<Action>{first, second, rest...});
}

template <std::same_as<Action>... Terms>
Action together(Action first, Action second, Terms... rest) {
    return together(std::vector<Action>{first, second, rest...});
}

// Repeats the terms, one after another, until the node is removed.
template <std::same_as<Action>... Terms>
Action forever(Action first, Terms... rest) {
    return repeat(Action::Script::kForever, sequence(std::vector<Action>{first, rest...}));
}

// An easing bends every change inside its term.
Action backIn(const Action& term);
Action backOut(const Action& term);
Action backInOut(const Action& term);
Action bounceOut(const Action& term);
Action elasticOut(const Action& term, double period);
Action sineOut(const Action& term);

}  // namespace brambleden
