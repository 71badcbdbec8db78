/*
 * Fills in round two's final from the shared seaside stage and leaves the running of it to
 * RampShow. There is no interview: the constructor hides the host, walks the heroine in and goes
 * straight to the rules. The verdict rests on SelDressCode alone, and the marks only dress it up.
 */
#include "scenes/shows/ramp_walk22.h"

#include "app/saved.h"
#include "scenes/shows/seaside_stage.h"

namespace brambleden {
namespace {

// These two are named because the hints are measured from them: 250 above the middle pose gives
// {384, 535}, and 450 above the front one gives {385, 525}.
constexpr Spot kMiddle{{384, 285}, 0.525};
constexpr Spot kFront{{385, 75}, 0.9};

constexpr RampChoreography kMarks{
    .behindDoors = seaside::kBehindDoor,
    .besideHost = seaside::kLanding,
    .poses = {.middle = kMiddle,
              .front = kFront,
              .middleHint = kMiddle.position + Vec2{0, 250},
              .frontHint = kFront.position + Vec2{0, 450}},
    .heroineTurns = {{384, 75}, 0.9},
    .rivalHalfWay = {{450, 465}, 0.35},
    .rivalPoses = {{384, 100}, 0.8},
    .rivalTurns = {{384, 75}, 0.8},
    .backHalfWay = {{390, 352}, 0.5},
    .atDoors = {{396, 630}, 0.1},
    .stepAside = 50,
    .lineUpHalfWay = {{384, 435}, 0.35},
    .heroineLinesUp = {{170, 70}, 0.8},
    .rivalLinesUp = {{575, 70}, 0.8},
    .winner = {{384, 50}, 0.9},
};

RampProgramme programme() {
    return {
        .id = SceneId::RampWalk22,
        .background = seaside::kBackground,
        .addStage = seaside::addStage,
        .lamps = seaside::kLamps,
        .host = seaside::kHost,
        .marks = kMarks,
        .callToStage = {"It's time to call all competitors on the stage. "
                        "Please come all competitors. ",
                        "R2Ramp2Anchor1.mp3", kIndented},
        .callForScores = {"Let's check the scoreboard for all levels. ", "R2Ramp2Anchor2.mp3",
                          kIndented},
        .winnerIs = {"Be ready for first winner. Our first winner is %s. ",
                     "R2Ramp2AnchorName%s.mp3", kIndented},
        .card = {.picture = "ScorePop4.png",
                 .columns = {330, 480, 635},
                 .rows = {374, 196},
                 .rivalPortrait = Vec2{155, 187}},
        .prizes = {.crown = true, .sashPicture = "CmnPlateIn3.png", .sash = 2},
        .afterWin = SceneId::LoadingScreen,
    };
}

}  // namespace

RampWalk22::RampWalk22() : RampShow(programme()) {
    // This comes before the walk, so the heroine comes out to a landing with no host on it.
    host().figure().setVisible(false);
    walkIn([this] { showRules(); });
}

RampShow::Verdict RampWalk22::verdict() const {
    // The ranges can't overlap: the sure winner totals 15 to 20 and the sure loser 8 to 13. The
    // loss picture in the winning case only fills the field.
    if (SelDressCode != 0) return {kSureWinner, kSureLoser, FailPopup::kNotDressed};
    return {kSureLoser, kSureWinner, FailPopup::kNotDressed};
}

void RampWalk22::saveWin() const {
    saveStage(2, 8);
}

}  // namespace brambleden
