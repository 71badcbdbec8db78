/*
 * Shows a fashion show on a laptop as an endless loop with two figures, one seen from the front
 * and one from behind. The front figure's script drives everything: it starts the poses and sets
 * off the back view. Both figures are children of the screen, so they stay hidden until play()
 * shows it.
 */
#include "scenes/story/round_one/fashion_video.h"

#include "app/look/rival_look.h"
#include "engine/random.h"

namespace brambleden {
namespace {

constexpr double kModelScale = 0.3;
constexpr Vec2 kEntrance{385, 315};
constexpr Vec2 kRunwayEnd{385, 225};
constexpr double kWalkTime = 3;

// The model's three routines, and how many poses each has.
constexpr int kPoseCounts[] = {3, 5, 5};

Action looping(Figure& figure, const char* animation) {
    return call([&figure, animation] { figure.play(animation); });
}

}  // namespace

FashionVideo::FashionVideo()
    : Sprite("S2Hm2Laptop.png"),
      screen_(Gen.GetSprite(*this, 1, "S2Hm2LaptopFAn1.png", centre())),
      model_(
          Gen.GetSkeletonAnimation(screen_, kModelScale, "QRT0810_girl_2", kEntrance, "Idle_eb")),
      backView_(Gen.GetSkeletonAnimation(screen_, kModelScale, kBackView, kRunwayEnd, "Idle")) {
    setPosition(designCentre());
    setScale(0);
    setZ(2);
    Gen.GetSprite(*this, 1, "S2Hm2LaptopF.png", centre());
    screen_.setVisible(false);
    screen_.run(forever(animate(frames("S2Hm2LaptopFAn%i.png", 2, 1), 0.5)));
    backView_.setVisible(false);
    RivalLook(model_, backView_, 2);
}

void FashionVideo::play() {
    screen_.setVisible(true);
    const Action walkDown = sequence(looping(model_, "Walk"), moveTo(kWalkTime, kRunwayEnd));
    const Action pose = sequence(call([this] { strikePoses(); }), wait(7));
    // She vanishes at the runway's end, where the back view stands waiting, so the swap looks like
    // a turn. The wait of kWalkTime that follows matches the back view's walk, and she reappears
    // at the entrance as it is hidden.
    const Action turnRound = sequence(hide(), place(kEntrance), looping(model_, "Idle_eb"),
                                      call([this] { walkBack(); }));
    model_.run(forever(walkDown, pose, turnRound, wait(kWalkTime), show(), wait(2)));
}

// For routine 2 this plays Pose_2_s_1 and queues Pose_2_s_2 to Pose_2_s_5, then the idle loop. The
// count is at routine - 1, as routines are numbered from 1.
void FashionVideo::strikePoses() {
    const int routine = randomInt(1, 3);
    model_.playOnce(format("Pose_%i_s_1", routine));
    for (int pose = 2; pose <= kPoseCounts[routine - 1]; ++pose) {
        model_.queueOnce(format("Pose_%i_s_%i", routine, pose));
    }
    model_.queue("Idle_eb");
}

void FashionVideo::walkBack() {
    backView_.setVisible(true);
    backView_.play("Walk");
    // Goes back to the runway's end while hidden, ready for the next round.
    backView_.run(sequence(moveTo(kWalkTime, kEntrance), hide(), place(kRunwayEnd)));
}

}  // namespace brambleden
