/*
 * Plays a walk through a front door as two awaited taps, the second asked for a set time after the
 * first. DoorWalk holds the single steps, and LeavingHome and ComingHome chain them through
 * callbacks that capture `this`, so these objects must outlive the taps they wait for. The house's
 * shift is added to door, zones and path alike, which keeps them aligned.
 */
#include "scenes/story/door_walk.h"

namespace brambleden {
namespace {

constexpr Vec2 kDoor{355, 585};
constexpr Rect kWalkZone{335, 600, 100, 150};
constexpr Rect kDoorZone{218, 555, 100, 100};
constexpr double kWalkTime = 5;
constexpr double kScaleOnPath = 0.7;

Spot doorwayOf(const House& house) {
    return {Vec2{380, 485} + house.shift, 0.3};
}

Rect zoneAt(const House& house, const Rect& zone) {
    return Transform::shift(house.shift)(zone);
}

// Runs as the initialiser of `heroine`, which is declared before `door`, so the front and the
// heroine are in the scene before the door is added.
Figure& buildWithHeroineInside(SceneFrame& scene, const WayOut& way) {
    scene.background().setPicture(way.house.morningSky);
    scene.addBackdrop(way.house.front);
    return addGirl(scene, way.figure, doorwayOf(way.house), way.waiting);
}

DoorWalk buildEmptyHouse(SceneFrame& scene) {
    const House home;
    scene.addBackdrop(home.front);
    return {scene, home};
}

}  // namespace

DoorWalk::DoorWalk(SceneFrame& scene, const House& house)
    : scene_(scene),
      house_(house),
      door_(Gen.GetSprite(scene, 1, house.closedDoor, kDoor + house.shift)) {}

void DoorWalk::awaitOpening(double delay, Callback then) {
    scene_.awaitTap(delay, {.area = zoneAt(house_, kWalkZone), .sound = ""}, std::move(then));
}

void DoorWalk::letOut(Figure& walker, Vec2 end, Gait gait) {
    // Going out she is raised above the door, while letIn raises the door above her; that alone
    // decides who covers whom.
    walker.setZ(1);
    openFor(walker, {end + house_.shift, kScaleOnPath}, gait);
}

void DoorWalk::letIn(Figure& walker, Gait gait) {
    door_.setZ(1);
    openFor(walker, doorwayOf(house_), gait);
}

void DoorWalk::openFor(Figure& walker, Spot end, Gait gait) {
    walk(walker, goTo(kWalkTime, end), gait);
    playSound(kDoorSound);
    door_.setPicture(house_.openDoor);
}

void DoorWalk::awaitClosing(double delay, Callback then) {
    scene_.awaitTap(delay, {.area = zoneAt(house_, kDoorZone), .sound = kDoorSound}, [this, then] {
        door_.setPicture(house_.closedDoor);
        then();
    });
}

LeavingHome::LeavingHome(SceneFrame& scene, const WayOut& way)
    : heroine(buildWithHeroineInside(scene, way)), door(scene, way.house), way_(way) {}

void LeavingHome::play(double delay, Callback then) {
    door.awaitOpening(delay, [this, then] {
        door.letOut(heroine, way_.end, way_.gait);
        // Asked for as her 5-second walk ends. ComingHome has its own closeAfter, 5.5 by default,
        // which leaves half a second to spare; below 5 the door could be closed while she is still
        // walking.
        door.awaitClosing(kWalkTime, then);
    });
}

// `door` is declared first, so the house is built before the heroine is added to it.
ComingHome::ComingHome(SceneFrame& scene, const WayIn& way)
    : door(buildEmptyHouse(scene)),
      heroine(addGirl(scene, kBackView, {way.start, kScaleOnPath}, way.waiting)),
      way_(way) {}

void ComingHome::play(Callback then) {
    door.awaitOpening(1, [this, then] {
        door.letIn(heroine, way_.gait);
        door.awaitClosing(way_.closeAfter, then);
    });
}

}  // namespace brambleden
