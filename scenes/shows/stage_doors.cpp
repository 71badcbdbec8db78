/*
 * Slides the door leaves between closed and open, with actions that a caller puts into its own
 * script. The actions keep a pointer to the doors, so they can run on another node but must not
 * outlive them.
 */
#include "scenes/shows/stage_doors.h"

namespace brambleden {
namespace {

constexpr double kSlideTime = 1;

}  // namespace

StageDoors::StageDoors(Node& stage, const std::vector<Leaf>& leaves) {
    for (const Leaf& leaf : leaves) {
        leaves_.push_back({Gen.GetSprite(stage, 1, leaf.picture, leaf.closed, 1), leaf});
    }
}

void StageDoors::setOpening(double share) const {
    for (const auto& [sprite, leaf] : leaves_) {
        // The place is worked out afresh from the closed one, so nothing drifts over repeated use:
        // a leaf at x 296 with slide -50 is at 271 when half open.
        sprite.setPosition(leaf.closed + Vec2{leaf.slide * share, 0});
    }
}

Action StageDoors::open() const {
    return tween(kSlideTime, [this](double progress) { setOpening(progress); });
}

Action StageDoors::close() const {
    return tween(kSlideTime, [this](double progress) { setOpening(1 - progress); });
}

Action StageDoors::admit(Callback setOff, double hold) const {
    return sequence(open(), call(std::move(setOff)), wait(hold), close());
}

}  // namespace brambleden
