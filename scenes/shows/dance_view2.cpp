/*
 * Runs a dance show in which the dancers loop by themselves while the player works a beat board.
 * Control passes from explainGame to startGame to startDancing, and at the end from timeUp to
 * announceJudges to the judging, each step starting the next from a callback. A new touch is
 * offered to the icons first, then to the dancers, then to the board's knob. soloists_ stays empty
 * until the heroine reaches the centre, and so also tells whether the dancing has begun.
 */
#include "scenes/shows/dance_view2.h"

#include "app/look/gestures.h"
#include "engine/random.h"

namespace brambleden {
namespace {

constexpr Dancers::Marks kMarks{
    .lizza = {{259, 400}, 0.55}, .anna = {{609, 400}, 0.55}, .heroine = {{560, 175}, 0.8}};
constexpr Vec2 kCentreStage{434, 175};
constexpr Vec2 kRewardSource{575, 110};
// Taps cycle a dancer through these; the last dance only ever comes by chance, at the start.
constexpr int kDancesOnTap = 3;

constexpr DanceContest::Rules kRules{
    .checklistZ = 5,
    .sandals = {510, 130, 100, 100},
    .veilAfterOk = HowToPlayBoard::VeilAfterOk::Kept,
    .iconsFollowBadge = false,
    .cardHold = 5,
    .pauseBeforeWinLine = 5,
    .winLine =
        "CONGRATULATIONS !\nSome competitions are over today, "
        "your next competitions is tomorrow. ",
    .winClip = "R2BoardSnd26.mp3",
    .afterWin = {.round = 2, .stage = 7},
};

}  // namespace

DanceView2::Rig::Rig(Node& stage) {
    Sprite& pipe = Gen.GetSprite(stage, 1, "Dance2LightTopPipe.png", {384, 990}, 1);
    for (const int x : {84, 284, 484, 684}) {
        lamps_.push_back(&Gen.GetSprite(pipe, 1, "Dance2LightTop.png", {x, 25}));
        // Hung by the middle of its top edge, so that the swing in lightUp turns it about that
        // point.
        lamps_.back()->setAnchor({0.5, 1});
    }
    Gen.GetSprite(stage, 1, "Dance2Speaker21.png", {239, 552});
    Gen.GetSprite(stage, 1, "Dance2Speaker21.png", {631, 553}).setScale(-1, 1);
    floodlights_.push_back(&stage.add<Floodlight>(3, Vec2{132, 470}, 0));
    floodlights_.push_back(&stage.add<Floodlight>(4, Vec2{728, 470}, 0));
}

void DanceView2::Rig::addForeground(Node& stage) {
    Gen.GetSprite(stage, 1, "Dance2Speaker11.png", {127, 408});
    floodlights_.push_back(&stage.add<Floodlight>(5, Vec2{50, 83}, 1));
    floodlights_.push_back(&stage.add<Floodlight>(6, Vec2{707, 83}, 1));
}

void DanceView2::Rig::lightUp() const {
    for (std::size_t i = 0; i < lamps_.size(); ++i) lamps_[i]->run(swing(1, i % 2 == 0 ? 15 : -15));
    for (Floodlight* floodlight : floodlights_) floodlight->switchOn(50, 20, 2);
}

// beatBoard_ is built before contest_ because the contest takes it as a control. Its reward
// callback still reaches contest_, so it must not be called before construction ends.
DanceView2::DanceView2()
    : SceneFrame(SceneId::DanceView2, "Dance2BG.png"),
      rig_(*this),
      dancers_(*this, kMarks),
      beatBoard_(add<BeatBoard>(*this, [this] { contest_.coinBar().showCoinPar(kRewardSource); })),
      contest_(*this, kRules,
               {.controls = {&beatBoard_},
                .begin = [this] { explainGame(); },
                .timeUp = [this] { timeUp(); }}) {
    dancers_.heroine.setZ(1);
    rig_.addForeground(*this);
}

void DanceView2::explainGame() {
    ChainBoard& board = contest_.board();
    const Notice notice{"Memorize light blink flow and repeat after it. ", "R2BoardSnd24.mp3", 5};
    board.run(sequence(board.line(notice), call([this] { startGame(); })));
}

void DanceView2::startGame() {
    // kRules keeps the veil after the OK, so it has to be faded out here, once the explanation is
    // over.
    contest_.veil().run(fadeOut(BlackVeil::kFadeTime));
    dancers_.heroine.run(sequence(moveTo(0.5, kCentreStage), call([this] { startDancing(); })));
    beatBoard_.start(contest_.startDance());
    rig_.lightUp();
}

void DanceView2::startDancing() {
    playSound(kTapSound);
    stopGirlAn(dancers_.heroine);
    soloists_.push_back({dancers_.heroine, {384, 532, 100, 500}});
    soloists_.push_back({dancers_.lizza, {209, 582, 100, 400}});
    soloists_.push_back({dancers_.anna, {559, 582, 100, 400}});
    // The draw runs from 1 to 4, but nextDance stays at 1, so the first tap gives dance 1 whatever
    // she opened with.
    for (const Soloist& soloist : soloists_) dance(soloist.girl, randomInt(1, kDances));
}

void DanceView2::touchBegan(Vec2 point) {
    contest_.catchIconsAt(point);
    // soloists_ is not emptied after the show, so isOver() is what turns away late touches.
    if (soloists_.empty() || contest_.isOver()) return;
    for (Soloist& soloist : soloists_) {
        if (soloist.zone.contains(point)) return changeDance(soloist);
    }
    beatBoard_.grabKnobAt(point);
}

// She finishes one round of the new dance before she takes another tap.
void DanceView2::changeDance(Soloist& soloist) {
    if (soloist.girl.actionCount() > 0) return;
    playSound(kTapSound);
    // The wait only keeps her occupied for one round: while it runs, actionCount() is above 0 and
    // the check above ignores taps.
    soloist.girl.run(wait(dance(soloist.girl, soloist.nextDance)));
    // 1 leads to 2, 2 to 3, and 3 % 3 + 1 back to 1.
    soloist.nextDance = soloist.nextDance % kDancesOnTap + 1;
}

void DanceView2::timeUp() {
    beatBoard_.closePads();
    dancers_.rest();
    contest_.veil().raiseForGood(0.5, [this] { announceJudges(); });
}

void DanceView2::announceJudges() {
    const Notice notice{"Your time is up. Time to check the scorecard. ", "R2BoardSnd25.mp3", 4};
    run(sequence(contest_.board().announce(notice, 5), call([this] { contest_.judge(); })));
}

}  // namespace brambleden
