/*
 * Plays a ramp show from the heroine's entrance to the prize. Each stage starts the next through a
 * callback or a timed wait: her poses and walk back, the rival's turn, the announcement, the
 * line-up, the scores and the winner. The programme supplies the stage, the host's lines and the
 * prizes. Taps go to poseWalk_ until it is over and to plate_ afterwards. A win leads on to the
 * plate, a loss to the fail popup.
 */
#include "scenes/shows/ramp_show.h"

#include "app/kit/celebration.h"
#include "app/saved.h"
#include "scenes/shows/photo_snap.h"
#include "scenes/shows/show_exits.h"

namespace brambleden {
namespace {

constexpr int kOnRunwayZ = 2;
constexpr int kWinnerZ = 3;

void standAt(Figure& girl, Spot spot) {
    girl.setPosition(spot.position);
    girl.setScale(spot.scale);
}

void react(Figure& winner, const char* thenShe, Figure& loser) {
    winner.playInTurn({"Shock_s_1", "Shock_s_2", "Shock_s_3", thenShe});
    loser.playInTurn({"Fail_s_1", "Fail_s_2"});
}

}  // namespace

// The base class is initialised first, so it reads id and background before the parameter is moved
// into programme_. The members after that have to use programme_.
RampShow::RampShow(RampProgramme programme)
    : SceneFrame(programme.id, programme.background, HudTouchGuard::Full),
      programme_(std::move(programme)),
      doors_(programme_.addStage(*this)),
      heroine_(Model::heroine(*this, {marks_.behindDoors, marks_.heroineTurns})),
      rival_(Model::rival(*this, OTHERGIRL, {marks_.behindDoors, marks_.rivalTurns})),
      host_(*this, programme_.host),
      lamps_(*this, programme_.lamps),
      poseWalk_(*this, heroine_.front, marks_.poses, [this] { heroineWalksBack(); }),
      plate_(add<CeremonyPlate>(*this, heroine_.front, programme_.prizes, [this] { finish(); })),
      veil_(add<BlackVeil>(5)),
      board_(add<ChainBoard>()),
      failPopup_(add<FailPopup>(*this, veil_, FailPopup::kLost, exitsAfterLoss())),
      completePopup_(add<CompletePopup>(*this, veil_, exitsAfterWin(programme_.afterWin))),
      howToPlay_(add<HowToPlayBoard>(veil_, [this] { startShow(); })),
      card_(add<JudgeScoreCard>(programme_.card)),
      coinBar_(add<CoinBar>(*this)),
      icons_(add<BonusIcons>(*this, coinBar_)) {
    add<PhotoSnap>(*this, veil_, coinBar_, icons_, PhotoSnap::Clutter{});
}

// --- The two turns

void RampShow::walkIn(Callback then) {
    doors_.run(doors_.admit(
        [this, then] { parade(heroine_.front, 1, goTo(5, marks_.besideHost), then); }));
}

void RampShow::showRules() {
    // He stays hidden until announce() shows him again.
    howToPlay_.reveal(1, [this] { host_.figure().setVisible(false); });
}

void RampShow::startShow() {
    lightUp();
    icons_.start();
    poseWalk_.start();
}

void RampShow::StepHint() {
    poseWalk_.isOver() ? plate_.showHint() : poseWalk_.showHint();
}

void RampShow::stepTouched(Vec2 point) {
    poseWalk_.isOver() ? plate_.pickAt(point) : poseWalk_.tapAt(point);
}

// The doors are open for her from the 11th second to the 14th; she reaches them in the 13th.
void RampShow::walkOff(const Model& model, const Action& afterwards, Callback outOfSight) {
    // The walk and the doors run side by side, tied only by their numbers. She reaches the doors
    // after 5 + 8 = 13 seconds and is hidden 2 seconds later, so a change to the walk needs a
    // matching change to the doors' wait of 10.
    model.walkOff(sequence(goTo(5, marks_.backHalfWay), goTo(8, marks_.atDoors)), marks_.stepAside,
                  std::move(outOfSight));
    doors_.run(sequence(wait(10), doors_.open(), wait(3), doors_.close(), afterwards));
}

void RampShow::heroineWalksBack() {
    // The rival's front appears when the heroine is hidden, at 15 seconds. The extra second after
    // the doors close keeps them from opening for the rival before that.
    walkOff(heroine_, sequence(wait(1), doors_.admit([this] { RivalWalk(); }, 5)),
            [this] { rival_.front.setVisible(true); });
}

void RampShow::RivalWalk() {
    parade(rival_.front, kOnRunwayZ,
           sequence(goTo(6, marks_.rivalHalfWay), goTo(4, marks_.rivalPoses)),
           [this] { rivalPoses(); });
}

void RampShow::rivalPoses() {
    rival_.front.playInTurn({kStanding,    kStanding,    "Pose_2_s_1", "Pose_2_s_2", "Pose_2_s_2",
                             "Pose_2_s_3", "Pose_2_s_4", "Pose_2_s_4", "Pose_2_s_5", kStanding,
                             kStanding,    "Pose_3_s_1", "Pose_3_s_2", "Pose_3_s_2", "Pose_3_s_3",
                             "Pose_3_s_4", "Pose_3_s_4", "Pose_3_s_5", kStanding,    kStanding});
    // Nothing links this wait to the clips above, so 23 seconds has to cover them all. Clips named
    // twice in a row make a pose last longer.
    rival_.front.run(sequence(wait(23), call([this] { rivalWalksBack(); })));
}

void RampShow::rivalWalksBack() {
    // Both fronts return behind the doors, in place and scale, for the final walk-in. The rival's
    // exit is walked by her back, so moving her front now does not disturb it.
    standAt(heroine_.front, marks_.behindDoors);
    standAt(rival_.front, marks_.behindDoors);
    walkOff(rival_, call([this] { announce(); }));
}

// --- The result

void RampShow::announce() {
    icons_.stop();
    const Notice notice{.text = "All levels were completed. It's time to winner announcement. ",
                        .clip = "R2BoardSnd31.mp3",
                        .onSpeak = [this] { host_.figure().setVisible(true); }};
    veil_.cover(1, board_.announce(notice), [this] { callBothBack(); });
}

void RampShow::callBothBack() {
    host_.say(0, programme_.callToStage, [this] { finalWalkIn(); });
}

void RampShow::finalWalkIn() {
    heroine_.front.setVisible(true);
    heroine_.front.setZ(kBehindDoorsZ);
    rival_.front.setZ(kBehindDoorsZ);
    // Both girls start from the same spot, so the rival appears only after the heroine has had
    // time to leave it.
    rival_.front.run(sequence(wait(3), show()));
    // The last wait of 10 matches the 6 + 4 seconds of the rival's walk in lineUp, so that she is
    // in her place when the scores are called for.
    doors_.run(sequence(doors_.admit([this] { lineUp(heroine_.front, marks_.heroineLinesUp); }),
                        wait(8),
                        doors_.admit([this] { lineUp(rival_.front, marks_.rivalLinesUp); }),
                        wait(10), call([this] { callForScores(); })));
}

void RampShow::lineUp(Figure& girl, Spot spot) {
    parade(girl, kOnRunwayZ, sequence(goTo(6, marks_.lineUpHalfWay), goTo(4, spot)));
}

void RampShow::callForScores() {
    host_.say(0, programme_.callForScores, [this] { showScores(); });
}

void RampShow::showScores() {
    constexpr double kHold = 8;
    const Verdict forms = verdict();
    const std::vector<Marks> marks = drawMarks({forms.heroine, forms.rival});
    // The heroine's form was passed first, so marks[0] is hers. Equal totals count as a loss.
    const bool won = marks[0].total() > marks[1].total();
    veil_.cover(0, wait(kHold));
    card_.present(marks, kHold, {}, [this, won] { nameWinner(won); });
}

void RampShow::nameWinner(bool won) {
    const char* rivalName = OTHERGIRL == 2 ? "Lizza" : "Anna";
    const std::string name = won ? firstName() : rivalName;
    const auto& [text, clip, typing] = programme_.winnerIs;
    const Speech speech{format(text.c_str(), name.c_str()), format(clip.c_str(), name.c_str()),
                        typing};
    // The outcome starts when the text has been typed, not when the line ends.
    host_.bubble().run(host_.line(speech, [this, won] { won ? win() : lose(); }));
}

void RampShow::lose() {
    react(rival_.front, "Laugh", heroine_.front);
    failPopup_.setPicture(verdict().lossPicture);
    failPopup_.reveal(5);
}

void RampShow::win() {
    react(heroine_.front, kWalking, rival_.front);
    CelebrationBurst(*this);
    heroine_.front.setZ(kWinnerZ);
    // The wait leaves time for the shock clips that react() started; the plate enters after 3.5 +
    // 3 = 6.5 seconds.
    heroine_.front.run(
        sequence(wait(3.5), goTo(3, marks_.winner), call([this] { plate_.enter(); })));
}

void RampShow::finish() {
    saveWin();
    completePopup_.reveal(0.5);
}

}  // namespace brambleden
