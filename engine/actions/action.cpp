/*
 * Computes a composite's duration from its terms once, when it is built, then freezes the script
 * behind a shared pointer. Copies of an action share that script, so atSpeed() changes a copy of
 * its own.
 */
#include "engine/actions/action.h"

#include <algorithm>

#include "engine/actions/actions.h"

namespace brambleden {

using Kind = Action::Script::Kind;

Action::Action(Script script) : script_(std::make_shared<const Script>(std::move(script))) {}

double Action::duration() const {
    return script_->duration / script_->speed;
}

Action sequence(std::vector<Action> terms) {
    double total = 0;
    for (const Action& term : terms) total += term.duration();
    return Action({.kind = Kind::Sequence, .duration = total, .terms = std::move(terms)});
}

Action together(std::vector<Action> terms) {
    double longest = 0;
    for (const Action& term : terms) longest = std::max(longest, term.duration());
    return Action({.kind = Kind::Together, .duration = longest, .terms = std::move(terms)});
}

Action repeat(std::uint64_t times, Action term) {
    const double total = term.duration() * static_cast<double>(times);
    return Action({.kind = Kind::Repeat, .duration = total, .terms = {term}, .times = times});
}

// Speeds multiply when nested: atSpeed(2, atSpeed(3, term)) runs at 6, so a 3 second term takes
// 0.5. The stored duration stays at normal speed.
Action atSpeed(double speed, Action term) {
    Action::Script script = term.script();
    script.speed *= speed;
    return Action(std::move(script));
}

}  // namespace brambleden
