/*
 * Supplies what sets round one's final apart and leaves the rest of the show to RampShow.
 * programme() hands the base class the places, speeches, card and prizes as plain data. The
 * constructor then adds the front wall, the spotlights and the heroine's bubble, and has the host
 * greet the audience. From there each step starts the next through its callback: greeting, walk
 * in, interview, rules. Later the show is shaped from here through the overrides lightUp(),
 * verdict() and saveWin().
 */
#include "scenes/shows/ramp_walk.h"

#include "app/saved.h"
#include "engine/random.h"

namespace brambleden {
namespace {

// Each Spot is a position and a scale, and the scale falls as y rises towards the doors: the poses
// use 1 at y 0 and 0.8 at y 285, and the doors 0.5 at y 500.
constexpr RampChoreography kMarks{
    .behindDoors = {{390, 500}, 0.5},
    .besideHost = {{323, 451}, 0.7},
    .poses = {.middle = {{384, 285}, 0.8},
              .front = {{385, 0}, 1},
              .middleHint = {365, 663},
              .frontHint = {383, 427}},
    .heroineTurns = {{385, 0}, 0.9},
    .rivalHalfWay = {{323, 451}, 0.7},
    .rivalPoses = {{385, 0}, 1},
    .rivalTurns = {{385, 0}, 0.9},
    .backHalfWay = {{390, 352}, 0.7},
    .atDoors = {{390, 500}, 0.5},
    .stepAside = 100,
    .lineUpHalfWay = {{384, 435}, 0.7},
    .heroineLinesUp = {{170, 100}, 0.9},
    .rivalLinesUp = {{575, 100}, 0.9},
    .winner = {{384, 0}, 1},
};

StageDoors& addDoors(SceneFrame& scene) {
    // The leaves part by 50 to either side: the left one slides from x 296 to 246, the right one
    // from 469 to 519.
    const std::vector<StageDoors::Leaf> leaves{{"RampBGDoor1.png", {296, 835}, -50},
                                               {"RampBGDoor2.png", {469, 835}, 50}};
    return scene.add<StageDoors>(scene, leaves);
}

RampProgramme programme() {
    // StageLamps picks a lamp's design by its index in the array, so the first two are put off
    // screen here; leaving them out would give the others the wrong designs.
    return {
        .id = SceneId::RampWalk,
        .background = "RampBGB.png",
        .addStage = addDoors,
        .lamps = {{OffscreenPos, OffscreenPos, {191, 434}, {567, 434}, {40, 205}, {713, 205}}},
        .host = {.spot = {{507, 476}, 1}, .bubble = {545, 975}},
        .marks = kMarks,
        .callToStage = {"Be ready for winner announcement. "
                        "Please all contestants come on the stage. ",
                        "AnchorSnd4.mp3", kIndented},
        .callForScores = {"Let's check the scoreboard first. ", "AnchorSnd4_1.mp3", kIndented},
        .winnerIs = {"It's time to winner announcement. Our first winner is %s. Congratulations. ",
                     "AnchorSnd5%s.mp3", kIndented},
        .card = {.picture = "ScorePop1.png",
                 .columns = {335, 490, 640},
                 .rows = {505, 315},
                 .rivalPortrait = Vec2{160, 310}},
        .prizes = {.crown = false, .sashPicture = "CmnPlateIn1.png", .sash = 1},
        .afterWin = SceneId::LevelScreen,
    };
}

bool wears(Wearable kind) {
    return DRESS_SEL[static_cast<int>(kind)] != 0;
}

}  // namespace

// The base class, and with it the stage, is built before any member, so addFrontWall() can already
// add to the scene from the initialiser list. It must not use this class's own members, which
// don't exist yet.
RampWalk::RampWalk()
    : RampShow(programme()),
      wallLights_(addFrontWall()),
      spotlights_(*this, 1),
      heroineBubble_(add<SpeechBubble>(Tail::RightOfCentre, Vec2{355, 975},
                                       BubbleStyle{.z = 5, .fontSize = 35, .openScale = 0.8})) {
    host().say(1,
               {"Hello all, i am joseph and today i am hosting a event of miss velmora. "
                "First contestant please come. ",
                "AnchorSnd1.mp3"},
               [this] { welcomeHeroine(); });
}

// Ten lights climb each of its two columns, pink and gold by turns.
std::vector<Sprite*> RampWalk::addFrontWall() {
    Sprite& wall = Gen.GetSprite(*this, 1, "RampBGF.png", {384, 512}, 1);
    std::vector<Sprite*> lights;
    for (const int x : {84, 692}) {
        // The lights are children of the wall, not of the scene. Step 1 is at y 691 with picture
        // 2, step 10 at y 1276 with picture 1.
        for (int step = 1; step <= 10; ++step) {
            const std::string picture = format("RampWallLight%i.png", 1 + step % 2);
            lights.push_back(&Gen.GetSprite(wall, 1, picture, {x, 626 + 65 * step}));
        }
    }
    return lights;
}

void RampWalk::welcomeHeroine() {
    walkIn([this] { interview(); });
}

void RampWalk::interview() {
    const RampHost::Questions questions{
        .question = {"Hello beautiful girl, what is your name? Tell us something about yourself. ",
                     "AnchorSnd2.mp3", kIndented},
        .answer =
            format("My name is %s. I am 19 and i am form K.T. college. ", firstName().c_str()),
        .thanks = {"Thank you. Please show your performance. ", "AnchorSnd3.mp3"},
    };
    host().interview(heroine(), heroineBubble_, questions, [this] { showRules(); });
}

void RampWalk::lightUp() {
    // Each light draws its two times once and keeps them, so it blinks at a steady pace of 0.4 to
    // 1.2 seconds a cycle, out of step with its neighbours.
    for (Sprite* light : wallLights_) {
        const double off = randomReal(0.2, 0.6);
        const double on = randomReal(0.2, 0.6);
        light->run(forever(hide(), wait(off), show(), wait(on)));
    }
    spotlights_.startSwinging();
    RampShow::lightUp();
}

RampShow::Verdict RampWalk::verdict() const {
    // Both pieces are needed for an open contest, with totals of 10 to 20 against the rival's 8 to
    // 18. If either is missing the heroine gets 8 to 13 against 15 to 20 and can't win.
    if (wears(Wearable::Dress) && wears(Wearable::Sandal)) {
        return {kFavourite, kChallenger, FailPopup::kLost};
    }
    return {kSureLoser, kSureWinner, FailPopup::kNotDressed};
}

// Both at once, or a kill between the two would lose the unlocking of round two.
void RampWalk::saveWin() const {
    saveStages({{.round = 1, .stage = 1}, {.round = 2, .stage = 1}});
}

}  // namespace brambleden
