// The two taps at a front door: one opens it and the heroine walks through, one closes it again.
#pragma once

#include "app/kit/scene_frame.h"
#include "app/kit/walk.h"
#include "app/look/slots.h"

namespace brambleden {

inline constexpr char kDoorSound[] = "DoorOpen.mp3";

// The heroine's house, unless told otherwise.
struct House {
    const char* morningSky = "S2Hm1BGB.png";
    const char* front = "S2Hm1BG.png";
    const char* closedDoor = "S2Hm1Door2.png";
    const char* openDoor = "S2Hm1Door1.png";
    // Moves the door, its tap zones and the path.
    Vec2 shift;
};

// The door and its steps, one by one. LeavingHome and ComingHome put them together.
class DoorWalk {
public:
    // Adds the closed door.
    DoorWalk(SceneFrame& scene, const House& house);

    void awaitOpening(double delay, Callback then);
    // The door opens, and for five seconds she walks: out in front of it, or in behind it.
    void letOut(Figure& walker, Vec2 end, Gait gait);
    void letIn(Figure& walker, Gait gait);
    // The tap closes the door and calls `then`.
    void awaitClosing(double delay, Callback then);

private:
    void openFor(Figure& walker, Spot end, Gait gait);

    SceneFrame& scene_;
    House house_;
    Sprite& door_;
};

struct WayOut {
    const char* figure = kMainGirl;
    const char* waiting = "Idle";
    Gait gait;
    Vec2 end{380, 0};  // before the house's shift
    House house;
};

// Builds the house under its morning sky, with the heroine behind the closed door.
class LeavingHome {
public:
    explicit LeavingHome(SceneFrame& scene, const WayOut& way = {});

    // Asks for the first tap after the delay, and calls `then` when the door has been closed.
    void play(double delay, Callback then);

    Figure& heroine;
    DoorWalk door;

private:
    WayOut way_;
};

struct WayIn {
    const char* waiting = "Idle";
    Gait gait;
    Vec2 start{380, 85};
    double closeAfter = 5.5;  // from the first tap to the second hint
};

// Builds the house under the story's own sky, with the heroine on the path, seen from behind.
class ComingHome {
public:
    explicit ComingHome(SceneFrame& scene, const WayIn& way = {});

    // Asks for the first tap after a second, and calls `then` when the door has been closed.
    void play(Callback then);

    DoorWalk door;
    Figure& heroine;

private:
    WayIn way_;
};

}  // namespace brambleden
