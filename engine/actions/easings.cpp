// The curves that bend an action's progress.
#include <cmath>
#include <numbers>

#include "engine/actions/actions.h"

namespace brambleden {
namespace {

using std::numbers::pi;

// Makes a back easing swing ten per cent past its end.
constexpr double kOvershoot = 1.70158;

Action eased(const Action& term, const Easing& easing) {
    Action::Script script = term.script();
    script.easing = easing;
    for (Action& inner : script.terms) inner = eased(inner, easing);
    return Action(std::move(script));
}

double windUp(double t, double overshoot) {
    return t * t * ((overshoot + 1) * t - overshoot);
}

// A ball dropped on the end value: a fall and three ever lower hops.
double bounce(double t) {
    const double x = t * 2.75;
    const auto arc = [x](double peakAt, double peak) { return (x - peakAt) * (x - peakAt) + peak; };
    if (x < 1) return arc(0, 0);
    if (x < 2) return arc(1.5, 0.75);
    if (x < 2.5) return arc(2.25, 0.9375);
    return arc(2.625, 0.984375);
}

}  // namespace

Action backIn(const Action& term) {
    return eased(term, [](double t) { return windUp(t, kOvershoot); });
}

Action backOut(const Action& term) {
    return eased(term, [](double t) { return 1 - windUp(1 - t, kOvershoot); });
}

Action backInOut(const Action& term) {
    return eased(term, [](double t) {
        // Each half covers half the way, so it needs a stronger swing for the same ten per cent.
        constexpr double kHalfOvershoot = kOvershoot * 1.525;
        return t < 0.5 ? windUp(2 * t, kHalfOvershoot) / 2
                       : 1 - windUp(2 - 2 * t, kHalfOvershoot) / 2;
    });
}

Action bounceOut(const Action& term) {
    return eased(term, bounce);
}

Action elasticOut(const Action& term, double period) {
    return eased(term, [period](double t) {
        return 1 - std::exp2(-10 * t) * std::cos(2 * pi * t / period);
    });
}

Action sineOut(const Action& term) {
    return eased(term, [](double t) { return std::sin(t * pi / 2); });
}

}  // namespace brambleden
