/*
 * Puts girls into a scene and moves them along a way, with the walking animation and looped
 * footsteps lasting as long as the way does.
 */
#include "app/kit/walk.h"

#include "app/look/look.h"
#include "app/sounds.h"

namespace brambleden {

Figure& addGirl(Node& parent, const std::string& name, Spot spot, const std::string& animation) {
    Figure& girl = Gen.GetSkeletonAnimation(parent, spot.scale, name, spot.position, animation);
    HideAllSlot(girl);
    return girl;
}

Action goTo(double seconds, Spot spot) {
    return together(moveTo(seconds, spot.position), scaleTo(seconds, spot.scale));
}

void walk(Figure& walker, const Action& way, Gait gait, Callback then) {
    const SoundId footsteps = loopSound("Footsteps.mp3");
    // A figure that is already walking is not restarted, so one way can follow another without a
    // break in stride.
    if (walker.currentAnimation() != gait.walking) walker.play(gait.walking);
    const auto arrive = [&walker, gait, footsteps] {
        audio().stop(footsteps);
        if (gait.resting) walker.play(gait.resting);
    };
    // `arrive` comes first, or its resting animation would replace whatever `then` starts.
    walker.run(sequence(way, call(arrive), call(std::move(then))));
}

void pauseThenWalk(Figure& walker, const Action& way, Gait gait, Callback then) {
    // The way, gait and callback are copied, as they are used a second after this returns; the
    // walker is held by reference and must still exist.
    walker.run(sequence(wait(1), call([=, &walker] { walk(walker, way, gait, then); })));
}

}  // namespace brambleden
