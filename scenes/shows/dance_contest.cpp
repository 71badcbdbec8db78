/*
 * Leads a dance show from the dress check to the result by chaining callbacks between boards,
 * popups, clock and icons. A passed check opens the rules, which hand over to the show's `begin`;
 * a failed one ends in the fail popup. The show calls startDance(), hears of the end through its
 * `timeUp`, and must then call judge() itself. The marks go on to decide(), which picks the
 * winning or losing end.
 */
#include "scenes/shows/dance_contest.h"

#include "app/kit/celebration.h"
#include "scenes/shows/show_exits.h"

namespace brambleden {
namespace {

constexpr int kDanceSeconds = 120;

JudgeScoreCard::Layout danceCard() {
    return {.picture = "ScorePop2.png", .columns = {330, 480, 635}, .rows = {590, 410, 230}};
}

void backToBackgroundMusic() {
    audio().stopAll();
    startBackgroundMusic();
}

}  // namespace

// The checklist's callbacks use popups that are bound after it, so it must not report before the
// constructor is done. They also hold `this`, so the contest must not move.
DanceContest::DanceContest(SceneFrame& scene, const Rules& rules, Show show)
    : scene_(scene),
      rules_(rules),
      show_(std::move(show)),
      checklist_(scene.add<DressChecklist>(
          scene, rules.checklistZ, rules.sandals,
          DressChecklist::Outcomes{.passed = [this] { howToPlay_.reveal(); },
                                   .failed = [this] { fail(FailPopup::kNotDressed); }})),
      veil_(scene.add<BlackVeil>()),
      board_(scene.add<ChainBoard>()),
      failPopup_(scene.add<FailPopup>(scene, veil_, FailPopup::kNotDressed, exitsAfterLoss())),
      completePopup_(scene.add<CompletePopup>(scene, veil_, exitsAfterWin(SceneId::LoadingScreen))),
      howToPlay_(scene.add<HowToPlayBoard>(veil_, show_.begin, rules.veilAfterOk)),
      card_(scene.add<JudgeScoreCard>(danceCard())),
      timer_(scene.add<TimerBadge>(nearTop(680, 975), kDanceSeconds)),
      coinBar_(scene.add<CoinBar>(scene)),
      icons_(scene.add<BonusIcons>(scene, coinBar_)) {
    scene.add<PhotoSnap>(scene, veil_, coinBar_, icons_,
                         PhotoSnap::Clutter{show_.controls, &timer_, rules.iconsFollowBadge});
    announceDressCheck();
}

void DanceContest::announceDressCheck() {
    const Notice notice{"Dressing checking time. You are ready or not. ", "BoradSnd7.mp3", 3};
    veil_.cover(0.5, board_.announce(notice, 4), [this] { checklist_.start(); });
}

SoundId DanceContest::startDance() {
    // Must come before loopSound(), or it would silence the new tune.
    audio().stopAll();
    icons_.start();
    timer_.start([this] { timeUp(); }, TimerBadge::AtTimeUp::Shrinks, backToBackgroundMusic);
    return loopSound("DanceSnd5.mp3");
}

void DanceContest::catchIconsAt(Vec2 point) {
    if (timer_.secondsLeft() != 0) icons_.catchAt(point);
}

void DanceContest::timeUp() {
    icons_.retire();
    show_.timeUp();
}

void DanceContest::judge() {
    // The player's marks come first, then the rivals'; decide() reads them in this order.
    const std::vector<Marks> marks = drawMarks({kFavourite, kChallenger, kChallenger});
    card_.present(marks, rules_.cardHold, [this, marks] { decide(marks); });
}

void DanceContest::decide(const std::vector<Marks>& marks) {
    const int player = marks[0].total();
    const int lizza = marks[1].total();
    const int anna = marks[2].total();
    // A tie goes to the player: 25 against 25 and 20 wins.
    if (player < lizza || player < anna) return fail(FailPopup::kLost);

    // Records the better rival: totals of 24 and 21 give 2, equal totals give 3.
    OTHERGIRL = lizza > anna ? 2 : 3;
    congratulate();
}

void DanceContest::congratulate() {
    CelebrationBurst(scene_);
    Label& text = board_.label();
    text.setPosition({text.position().x, 275});
    board_.run(sequence(wait(rules_.pauseBeforeWinLine),
                        board_.line({rules_.winLine, rules_.winClip, 3}),
                        call([this] { complete(); })));
}

void DanceContest::complete() {
    // Saved before the popup, so the win does not depend on how the player leaves it.
    saveStages({rules_.afterWin});
    completePopup_.reveal(0.5);
}

void DanceContest::fail(const char* picture) {
    // One popup serves both failures, so its picture is set each time.
    failPopup_.setPicture(picture);
    failPopup_.reveal();
}

}  // namespace brambleden
