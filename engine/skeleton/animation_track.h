// Plays a skeleton's animations one after another. Time passes for next to nothing: a pose is
// worked out only when it is asked for, and when one animation gives way to the next.
#pragma once

#include <deque>
#include <optional>
#include <string_view>

#include "engine/skeleton/pose.h"

namespace brambleden {

class AnimationTrack {
public:
    // The name and the motion belong to the skeleton.
    struct Entry {
        std::string_view name;
        const SkeletonMotion* motion = nullptr;
        bool looped = false;
    };

    explicit AnimationTrack(const Skeleton& skeleton) : skeleton_(skeleton) {}

    // Starts at once and drops whatever was queued.
    void set(const Entry& entry);
    // Starts when all before it have ended; a looped one ends with the round that it is in.
    void add(const Entry& entry);
    void advance(double seconds);

    std::string_view current() const { return current_.name; }
    SkeletonPose pose() const;

private:
    void start(const Entry& entry);

    const Skeleton& skeleton_;
    Entry current_;
    double time_ = 0;
    double end_ = 0;  // When the current animation gives way, if another is waiting.
    std::deque<Entry> waiting_;
    std::optional<SkeletonPose> left_;  // The pose from which the current animation took over.
};

}  // namespace brambleden
