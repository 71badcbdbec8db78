// An action: a plain value that says how a node changes over time. actions.h has the vocabulary.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace brambleden {

class Node;

using Callback = std::function<void()>;
// Bends progress from 0 to 1; it may overshoot on the way.
using Easing = std::function<double(double)>;

class Action {
public:
    struct Script;

    explicit Action(Script script);
    const Script& script() const { return *script_; }
    double duration() const;

private:
    std::shared_ptr<const Script> script_;
};

struct Action::Script {
    enum class Kind { Change, Sequence, Together, Repeat };
    using Apply = std::function<void(double progress)>;
    // Looks at the node as it is when the change starts, and returns what moves it from there.
    using Begin = std::function<Apply(Node&)>;

    static constexpr std::uint64_t kForever = UINT64_MAX;

    Kind kind = Kind::Change;
    double duration = 0;  // at normal speed
    double speed = 1;
    Begin begin;
    Easing easing;
    std::vector<Action> terms;
    std::uint64_t times = 1;
};

}  // namespace brambleden
