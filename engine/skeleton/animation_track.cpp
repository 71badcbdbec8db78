/*
 * Keeps one running animation, its clock and a queue. Advancing moves the clock and hands over
 * once the current end is reached. The pose comes from the clock, blended at first with one frozen
 * at a handover.
 */
#include "engine/skeleton/animation_track.h"

#include <algorithm>
#include <cmath>

namespace brambleden {

void AnimationTrack::set(const Entry& entry) {
    waiting_.clear();
    start(entry);
}

void AnimationTrack::add(const Entry& entry) {
    if (!current_.motion) return start(entry);
    if (waiting_.empty()) {
        const double round = current_.motion->duration;
        // In a loop of 2 seconds with the clock at 4.5, the next starts at 6. One already past its
        // end gives way at the next advance.
        end_ = current_.looped ? (std::floor(time_ / round) + 1) * round : std::max(time_, round);
    }
    waiting_.push_back(entry);
}

void AnimationTrack::advance(double seconds) {
    time_ += seconds;
    while (!waiting_.empty() && time_ >= end_) {
        const double leftOver = time_ - end_;
        // Set back so that start() freezes the pose of the handover itself, not a later one.
        time_ = end_;
        start(waiting_.front());
        waiting_.pop_front();
        time_ = leftOver;
    }
}

SkeletonPose AnimationTrack::pose() const {
    if (!current_.motion) return SkeletonPose::atRest(skeleton_);
    const SkeletonMotion& motion = *current_.motion;
    const double time =
        current_.looped ? std::fmod(time_, motion.period) : std::min(time_, motion.duration);
    SkeletonPose pose = SkeletonPose::during(skeleton_, motion, time);
    if (left_ && time_ < motion.blend) {
        const auto remaining = 1 - time_ / motion.blend;
        pose.leanTowards(*left_, remaining * remaining * (3 - 2 * remaining));
    }
    return pose;
}

void AnimationTrack::start(const Entry& entry) {
    // An animation that is replaced before any time has passed was never seen.
    if (current_.motion && time_ > 0) left_ = pose();
    current_ = entry;
    time_ = 0;
    end_ = entry.motion->duration;
}

}  // namespace brambleden
