// How far one run of an action has come.
#pragma once

#include <optional>

#include "engine/actions/action.h"

namespace brambleden {

// Sums of frame times fall short of a round duration by a hair; this much counts as arrived.
inline constexpr double kTimeSlack = 1e-9;

class Playback {
public:
    // The action must outlive the playback.
    explicit Playback(const Action& action) : script_(&action.script()) {}

    // Plays on and, if the action ends, returns the time that was left over. A callback may set
    // `stopped`; nothing further happens then.
    std::optional<double> advance(Node& node, double seconds, const bool& stopped);

private:
    std::optional<double> advanceChange(Node& node, double seconds);
    std::optional<double> advanceInTurn(Node& node, double seconds, const bool& stopped);
    std::optional<double> advanceTogether(Node& node, double seconds, const bool& stopped);

    const Action::Script* script_;
    bool begun_ = false;
    double elapsed_ = 0;
    Action::Script::Apply apply_;
    std::uint64_t turn_ = 0;
    std::vector<Playback> playing_;
};

}  // namespace brambleden
