/*
 * Runs a timed contest in which a tap on a pose button makes the heroine dance and pays coins.
 * DanceContest holds the rules and the judging, and works with the scene through two callbacks:
 * begin brings the heroine to the centre and raises the buttons, and timeUp takes the buttons away
 * and raises the veil. Button taps count only while the veil is down. Once it is up, the dancers
 * rest before the contest is judged.
 */
#include "scenes/shows/dance_view.h"

#include "app/look/gestures.h"
#include "engine/random.h"

namespace brambleden {
namespace {

constexpr Dancers::Marks kMarks{
    .lizza = {{209, 149}, 0.8}, .anna = {{556, 144}, 0.8}, .heroine = {{560, 25}, 0.9}};
constexpr Vec2 kCentreStage{384, 15};
// The buttons are built this far below their places. timeUp moves them by the negative, so one
// value keeps both moves equal.
constexpr Vec2 kButtonRise{0, 250};

constexpr DanceContest::Rules kRules{
    .checklistZ = 0,
    .sandals = {510, 30, 100, 100},
    .veilAfterOk = HowToPlayBoard::VeilAfterOk::Lowered,
    .iconsFollowBadge = true,
    .cardHold = 4,
    .pauseBeforeWinLine = 4,
    .winLine =
        "CONGRATULATIONS !\nYou are selected for the next level ramp walk. "
        "Please go and get ready. ",
    .winClip = "BoradSnd8.mp3",
    .afterWin = {.round = 1, .stage = 5},
};

}  // namespace

DanceView::Disco::Disco(SceneFrame& scene) {
    Sprite& wall = Gen.GetSprite(scene, 1, "DanceRound.png", {384, 600});
    for (const std::string& picture : frames("DanceRoundF%i.png", 1, 3)) {
        rings_.push_back(&Gen.GetSprite(wall, 1, picture, wall.centre()));
        rings_.back()->setVisible(false);
    }
    Sprite& floor = scene.addBackdrop("DanceFloor.png");
    tiles_ = &Gen.GetSprite(floor, 1, "DanceFloorAn1.png", floor.centre());
    scene.addBackdrop("DanceBGF.png");
}

// The rings come on from the outside in, and then flash twice together.
void DanceView::Disco::lightUp() const {
    constexpr double kRingDelays[] = {0.6, 0.3, 0};
    const Action flash = sequence(wait(0.5), show(), wait(0.5), hide());
    for (std::size_t i = 0; i < rings_.size(); ++i) {
        // Each ring's loop lasts 0.9 + 2 x 1 + 0.5 = 3.4 seconds whatever its delay, which keeps
        // the three in step. The last ring lights at 0, the middle one at 0.3 and the first at
        // 0.6, and all go dark at 0.9.
        rings_[i]->run(forever(wait(kRingDelays[i]), show(), wait(0.9 - kRingDelays[i]), hide(),
                               flash, flash, wait(0.5)));
    }
    const Action darkMoment = sequence(hide(), wait(0.5), show());
    tiles_->run(forever(animate(frames("DanceFloorAn%i.png", 1, 6), 0.2), darkMoment,
                        animate(frames("DanceFloorAn%i.png", 6, 1), 0.2), darkMoment));
}

DanceView::DanceView()
    : SceneFrame(SceneId::DanceView, "DanceBGB.png"),
      disco_(*this),
      dancers_(*this, kMarks),
      poseButtons_(addPoseButtons()),
      contest_(*this, kRules,
               {.controls = poseButtons_,
                .begin = [this] { takeTheFloor(); },
                .timeUp = [this] { timeUp(); }}) {}

std::vector<Node*> DanceView::addPoseButtons() {
    std::vector<Node*> buttons;
    for (int i = 0; i < kDances; ++i) {
        // The buttons stand 180 apart, at 110, 290, 470 and 650. Their offset of -175 becomes 75
        // after the rise of 250.
        buttons.push_back(&Gen.GetSprite(*this, 1, format("DancePoseBtn%i.png", i + 1),
                                         nearBottom(110 + 180 * i, -175)));
    }
    return buttons;
}

void DanceView::takeTheFloor() {
    dancers_.heroine.run(moveTo(0.5, kCentreStage));
    const Action rise = sequence(wait(0.5), backOut(moveBy(0.5, kButtonRise)));
    for (Node* button : poseButtons_) button->run(rise);
    // The duration is read from the action, 0.5 + 0.5 = 1 second, so the dance still waits for the
    // buttons if the rise is retimed.
    run(sequence(wait(rise.duration()), call([this] { startDance(); })));
    disco_.lightUp();
}

void DanceView::startDance() {
    contest_.startDance();
    AllTouchSetAfter(1);
}

void DanceView::stepTouched(Vec2 point) {
    if (!contest_.veil().isDown()) return;
    for (int i = 0; i < kDances; ++i) {
        if (poseButtons_[i]->contains(point)) return strikePose(i + 1, *poseButtons_[i]);
    }
}

void DanceView::strikePose(int number, Node& button) {
    acceptStep();
    button.run(PressBounce());
    stopGirlAn(dancers_.heroine);
    AllTouchSetAfter(dance(dancers_.heroine, number));

    // One draw serves both rivals, so they dance alike, and it may match the heroine's choice.
    const int rivalsDance = randomInt(1, kDances);
    dance(dancers_.lizza, rivalsDance);
    dance(dancers_.anna, rivalsDance);
    contest_.coinBar().showCoinPar(button.position());
}

void DanceView::timeUp() {
    for (Node* button : poseButtons_) button->run(backIn(moveBy(0.25, -kButtonRise)));
    contest_.veil().raiseForGood(0.5, [this] { faceTheJudges(); });
}

void DanceView::faceTheJudges() {
    dancers_.rest();
    contest_.judge();
}

}  // namespace brambleden
