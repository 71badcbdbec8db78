/*
 * Walks a tree of scripts, making a child playback for each term that starts. Every step is given
 * time to spend and returns what is left, or nothing while the action still runs; that is how time
 * passes from term to term. The stop flag travels down by reference, so a callback's change shows
 * at every level.
 */
#include "engine/actions/playback.h"

#include <algorithm>
#include <utility>

namespace brambleden {

using Kind = Action::Script::Kind;

std::optional<double> Playback::advance(Node& node, double seconds, const bool& stopped) {
    // Time is scaled on the way in and back on the way out. At speed 2 a step of 0.5 plays 1
    // second; a term of 0.6 leaves 0.4, returned as 0.2.
    seconds *= script_->speed;
    std::optional<double> left;
    switch (script_->kind) {
        case Kind::Change: left = advanceChange(node, seconds); break;
        case Kind::Sequence:
        case Kind::Repeat: left = advanceInTurn(node, seconds, stopped); break;
        case Kind::Together: left = advanceTogether(node, seconds, stopped); break;
    }
    if (left) *left /= script_->speed;
    return left;
}

std::optional<double> Playback::advanceChange(Node& node, double seconds) {
    if (!std::exchange(begun_, true) && script_->begin) apply_ = script_->begin(node);

    elapsed_ += seconds;
    if (elapsed_ + kTimeSlack >= script_->duration) {
        // The end is applied as exactly 1, past the easing, so no curve or rounding can leave the
        // node short.
        if (apply_) apply_(1);
        return std::max(elapsed_ - script_->duration, 0.0);
    }
    const double progress = elapsed_ / script_->duration;
    if (apply_) apply_(script_->easing ? script_->easing(progress) : progress);
    return std::nullopt;
}

std::optional<double> Playback::advanceInTurn(Node& node, double seconds, const bool& stopped) {
    const bool repeats = script_->kind == Kind::Repeat;
    const std::uint64_t turns = repeats ? script_->times : script_->terms.size();
    while (turn_ < turns && !stopped) {
        const Action& term = script_->terms[repeats ? 0 : turn_];
        // Holds one playback at a time. Clearing it after each turn makes a repeated term begin
        // afresh.
        if (playing_.empty()) playing_.emplace_back(term);
        const auto left = playing_.front().advance(node, seconds, stopped);
        if (!left) return std::nullopt;

        playing_.clear();
        ++turn_;
        seconds = *left;
        // An endless loop of something instant goes round once a frame.
        if (turns == Action::Script::kForever && term.duration() == 0) return std::nullopt;
    }
    return seconds;
}

std::optional<double> Playback::advanceTogether(Node& node, double seconds, const bool& stopped) {
    if (!std::exchange(begun_, true)) {
        for (const Action& term : script_->terms) playing_.emplace_back(term);
    }
    // The term that ends last decides: in a step of 1 second, terms of 0.2 and 0.5 leave 0.8 and
    // 0.5, so 0.5 is returned. Without terms the whole step is left over.
    double leastLeft = seconds;
    for (auto term = playing_.begin(); term != playing_.end() && !stopped;) {
        const auto left = term->advance(node, seconds, stopped);
        if (left) leastLeft = std::min(leastLeft, *left);
        term = left ? playing_.erase(term) : term + 1;
    }
    return playing_.empty() ? std::optional(leastLeft) : std::nullopt;
}

}  // namespace brambleden
