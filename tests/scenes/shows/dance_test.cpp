/*
 * Plays the two dance shows from the outfit check to the judges' popup. The fixture's helpers lead
 * through the shared opening, in order: two hints for dress and sandals, the rules, then the tune.
 * After that the tests pose, repeat lights, catch icons or wait for the end, and compare coins,
 * animations, saves and the next scene. Results depend on chance, so some tests relaunch with one
 * seed after another until the case they need comes up.
 */
#include <algorithm>
#include <set>

#include "app/look/slots.h"
#include "engine/graph/label.h"
#include "engine/skeleton/figure.h"
#include "tests/support/game_test.h"

namespace brambleden {
namespace {

constexpr char kTune[] = "DanceSnd5.mp3";
// An icon rises from below the stage to above it in ten seconds.
constexpr double kIconSpeed = 166;

class DanceTest : public GameTest {
protected:
    // The outfit is set before the show opens, because the show checks these globals on its way to
    // the rules.
    void enter(SceneId show, int dress = 1, int sandals = 1) {
        DRESS_SEL[1] = dress;
        DRESS_SEL[2] = sandals;
        open(show);
    }

    void followHint() {
        playUntil([&] { return hint().has_value(); }, 15);
        tap(*hint());
    }

    void answer(const std::string& button) {
        playUntilDrawn(button, 40);
        play(0.6);
        tapOn(button);
    }

    // The first hint checks the dress and the second the sandals, so this works only with an
    // outfit that passes both.
    void startDancing(SceneId show) {
        enter(show);
        followHint();
        followHint();
        answer("HTPOk.png");
        playUntilHeard(kTune, 15);
    }

    // The player's total, Lizza's and Anna's.
    std::vector<int> readTotals() {
        playUntilDrawn("ScorePop2.png");
        play(3.6);
        std::vector<int> totals;
        const auto& cells = drawn("ScorePop2.png")->children();
        // Each girl has three cells and her total is the last of them, hence 2, 5 and 8. The cast
        // relies on these children being labels.
        for (const int cell : {2, 5, 8}) {
            totals.push_back(std::stoi(static_cast<Label&>(*cells[cell]).text()));
        }
        return totals;
    }

    std::string_view heroineDoes() const { return figure(kDanceGirl)->currentAnimation(); }

    // Gives the lowest lit pad, or 0 when the pads are dark.
    int litPad() const {
        for (int pad = 1; pad <= 6; ++pad) {
            if (drawn(format("Dance2BeatTap2%i.png", pad))) return pad;
        }
        return 0;
    }

    // Waits for darkness first, so that it never starts in the middle of a sequence. It then looks
    // a quarter of a second into each light, once a second: three lights are read at 0.25, 1.25
    // and 2.25, and the look at 3.25 finds none and ends the list. Going by time, it also counts
    // the same pad lit twice in a row.
    std::vector<int> watchLights() {
        playUntil([&] { return litPad() == 0; });
        playUntil([&] { return litPad() != 0; }, 3);
        play(0.25);
        std::vector<int> pads;
        for (; litPad() != 0; play(1)) pads.push_back(litPad());
        return pads;
    }

    void tapPad(int pad) { tapOn(format("Dance2BeatTap1%i.png", pad)); }

    // A coin, camera or penalty on its way up the middle of the stage, clear of the controls.
    Sprite* iconMidStage() {
        Sprite* found = nullptr;
        layer().forEachVisible([&](Node& node) {
            auto* sprite = dynamic_cast<Sprite*>(&node);
            if (sprite && sprite->picture().starts_with("HTPTap") && sprite->opacity() > 0 &&
                sprite->position().y > 400 && sprite->position().y < 900) {
                // With several icons in the stretch the last one visited is returned, and null if
                // there is none.
                found = sprite;
            }
        });
        return found;
    }
};

TEST_F(DanceTest, AMissingDressOrSandalEndsTheShowBeforeTheRules) {
    const struct {
        int dress;
        int checks;
        const char* button;
        const char* leadsTo;
    } kRoads[] = {{0, 1, "FailedPopLvl.png", "LevelScreen"},
                  {3, 2, "FailedPopRep.png", "LoadingScreen"}};
    for (const auto& road : kRoads) {
        MakeUpRedir = 2;
        enter(SceneId::DanceView, road.dress, 0);
        for (int check = 0; check < road.checks; ++check) followHint();
        answer(road.button);
        // The level button sets the redirect to 1; the repeat button leaves the 2 from above.
        // Without the std::string this would compare two pointers and not the texts.
        EXPECT_EQ(MakeUpRedir, road.leadsTo == std::string("LevelScreen") ? 1 : 2);
        EXPECT_TRUE(drawn("FailedPop1.png"));
        EXPECT_TRUE(drawn("CmnCheck2.png"));
        // The first check mark appears only when the dress has passed.
        EXPECT_EQ(drawn("CmnCheck1.png") != nullptr, road.dress != 0);
        play(0.6);
        EXPECT_EQ(sceneName(), road.leadsTo);
        EXPECT_THAT(seen.saves, IsEmpty());
    }
}

TEST_F(DanceTest, APosePaysAndLastsOneRoundBeforeTheNext) {
    startDancing(SceneId::DanceView);
    play(1.1);
    tapOn("DancePoseBtn3.png");
    play(1);
    // Pose 3 is still running, so this tap has to be ignored.
    tapOn("DancePoseBtn2.png");
    EXPECT_EQ(heroineDoes(), "Dance_3");
    // A pose pays from 15 to 30 coins on top of the 1500 at the start.
    EXPECT_GE(totalCoin(), 1515);
    EXPECT_LE(totalCoin(), 1530);

    // Together with the second already played this comes to the full length of pose 3, so the next
    // tap is taken.
    play(figure(kDanceGirl)->duration("Dance_3") - 1);
    tapOn("DancePoseBtn2.png");
    play(20);
    EXPECT_EQ(heroineDoes(), "Dance_2");
}

TEST_F(DanceTest, TheTuneGivesWayToTheBellAfterTwoMinutesAndATick) {
    startDancing(SceneId::DanceView);
    forget();
    // Two minutes of dancing and one more second, in which the clock stands at nothing, make 121.
    EXPECT_NEAR(playUntilHeard("TImeUps.mp3"), 121, 0.05);
    EXPECT_THAT(seen.sounds, ElementsAre("BGMusic.mp3", "TImeUps.mp3"));
    EXPECT_FALSE(seen.isLooping(kTune));
    EXPECT_TRUE(seen.isLooping("BGMusic.mp3"));
}

TEST_F(DanceTest, TheCardDecidesTheStageAndTheRivalAndEachPopupButtonLeadsOn) {
    for (const auto& [show, save] :
         {std::pair{SceneId::DanceView, "Round1 5"}, std::pair{SceneId::DanceView2, "Round2 7"}}) {
        // Whether she won, and whether she left by the level button.
        std::set<std::pair<bool, bool>> roadsTaken;
        // Goes on with new seeds until she has both won and lost, and has left each time by either
        // button.
        for (int seed = 1; roadsTaken.size() < 4; ++seed) {
            ASSERT_LT(seed, 40);
            relaunch(seed);
            // The stages and the two globals are set again for each launch, so what the last show
            // left in them can't decide this one.
            saveStages({{1, 4}, {2, 6}});
            OTHERGIRL = 0;
            MakeUpRedir = 2;
            startDancing(show);
            const std::vector<int> totals = readTotals();
            // She must beat both rivals outright; a tie counts as a loss.
            const bool won = totals[0] > std::max(totals[1], totals[2]);
            // The first win and the first loss leave by the level button, later ones by the other.
            const bool byLevel = !roadsTaken.contains({won, true});
            roadsTaken.insert({won, byLevel});

            answer(byLevel ? "FailedPopLvl.png" : won ? "CompPopNxt.png" : "FailedPopRep.png");
            EXPECT_EQ(drawn("FailedPop2.png") == nullptr, won);
            EXPECT_EQ(seen.saves,
                      won ? std::vector<std::string>{save} : std::vector<std::string>{});
            // After a win the better rival is kept, 2 for the first and 3 for the second. Totals
            // of 120, 100 and 90 give 2; if the rivals tie it is 3.
            EXPECT_EQ(OTHERGIRL, !won ? 0 : totals[1] > totals[2] ? 2 : 3);
            EXPECT_EQ(MakeUpRedir, byLevel && !won ? 1 : 2);
            play(0.6);
            EXPECT_EQ(sceneName(), byLevel ? "LevelScreen" : "LoadingScreen");
        }
    }
}

TEST_F(DanceTest, APhotoInTheLastSecondLeavesThePopupAlive) {
    for (const SceneId show : {SceneId::DanceView, SceneId::DanceView2}) {
        const Sprite* camera = nullptr;
        // Looks for a seed that has a camera on stage 0.3 seconds before the two minutes are up.
        // One above 1000 is passed over.
        for (int seed = 1; !camera || camera->position().y > 1000; ++seed) {
            ASSERT_LT(seed, 40);
            relaunch(seed);
            startDancing(show);
            play(119.7);
            camera = drawn("HTPTap14.png");
        }
        // The photo is taken just before the show ends, so its closing falls into the time when
        // the judges' popup is up.
        tap(camera->position());
        playUntilHeard("CameraSound.mp3", 1);
        playUntilHeard("ZoomIn2.mp3");
        play(2.5);
        const Sprite* veil = drawn("BlackBg.png");
        ASSERT_TRUE(veil && veil->opacity() == 255) << "the photo has lowered the judges' veil";
        playUntilHeard("ZoomOut1.mp3");
        answer("FailedPopLvl.png");
        play(0.6);
        EXPECT_EQ(sceneName(), "LevelScreen");
    }
}

TEST_F(DanceTest, AnIconTappedWhileTheClockShowsNothingLeftRisesOnUntaken) {
    for (const SceneId show : {SceneId::DanceView, SceneId::DanceView2}) {
        startDancing(show);
        playUntil([&] { return std::ranges::count(texts(), "00:00") > 0; }, 125);
        // One sets off every three seconds and crosses that stretch in three.
        Sprite* icon = iconMidStage();
        // The stretch from 400 to 900 takes 500 / 166, about three seconds, which is also the time
        // between two icons, so one should be there.
        ASSERT_TRUE(icon);
        const Vec2 tapped = icon->position();
        const int coins = totalCoin();
        forget();
        tap(tapped);
        play(0.5);
        EXPECT_EQ(icon->position().x, tapped.x);
        // Half a second at this speed is 83, and the tap itself adds two frames, one for the press
        // and one for the release. An icon that had been caught would have left this path.
        EXPECT_NEAR(icon->position().y, tapped.y + (0.5 + 2 * kFrame) * kIconSpeed, 1)
            << "it has stopped";

        playUntilHeard("TImeUps.mp3", 1);
        play(1);
        EXPECT_EQ(totalCoin(), coins);
        for (const char* sound :
             {"CoinAdd.mp3", "CoinParSnd.mp3", "CoinSub.mp3", "CameraSound.mp3"}) {
            EXPECT_THAT(seen.sounds, Not(Contains(sound)));
        }
    }
}

TEST_F(DanceTest, RepeatedLightsPayAndGrowLonger) {
    startDancing(SceneId::DanceView2);
    // The lights needed in each round: six rounds of three, five of four, then a jump to six.
    for (const std::size_t length : {3, 3, 3, 3, 3, 3, 4, 4, 4, 4, 4, 6}) {
        const int coins = totalCoin();
        const std::vector<int> lights = watchLights();
        ASSERT_EQ(lights.size(), length);
        for (const int pad : lights) tapPad(pad);
        // Gives the coins time to arrive before the totals are compared.
        play(1.3);
        EXPECT_GT(totalCoin(), coins);
    }
}

TEST_F(DanceTest, AWrongPadBringsANewSequenceAndNoCoins) {
    startDancing(SceneId::DanceView2);
    const std::vector<int> lights = watchLights();
    forget();
    tapPad(lights[0]);
    tapPad(lights[1]);
    // The next pad up, with 6 going round to 1, so it is a real pad and never the right one: 5
    // gives 6, and 6 gives 1.
    tapPad(lights[2] % 6 + 1);
    // The sequence is already lost, so the right pad comes too late and makes no sound of its own.
    tapPad(lights[2]);
    EXPECT_THAT(seen.sounds, ElementsAre("CoinSub.mp3"));
    EXPECT_EQ(watchLights().size(), 3u);
    EXPECT_EQ(totalCoin(), 1500);
}

TEST_F(DanceTest, TapsCycleADancerThroughThreeDancesOneRoundAtATime) {
    constexpr Vec2 kOnHeroine{434, 1000};
    startDancing(SceneId::DanceView2);
    play(1);
    for (const char* expected : {"Dance_1", "Dance_2", "Dance_3", "Dance_1"}) {
        tap(kOnHeroine);
        // A second tap in the same round must not skip a dance. Once the dance has run its length,
        // the next tap moves on, and after the third it starts over.
        tap(kOnHeroine);
        EXPECT_EQ(heroineDoes(), expected);
        play(figure(kDanceGirl)->duration(expected));
    }
}

TEST_F(DanceTest, TheKnobSetsTheTunesVolumeEvenWithTheSoundOff) {
    // With the sound off there is no background music, so the single loop found below is the tune.
    MUSIC = 0;
    startDancing(SceneId::DanceView2);
    play(2);
    // The knob is drawn at the top of a tall picture.
    const Vec2 knob = drawn("Dance2BeatBVolF.png")->positionIn(layer()) + Vec2{0, 200};
    drag(knob, knob - Vec2{110, 0});
    // Starts where the knob was before the first drag, so it grips nothing and the volume stays at
    // 0.5.
    drag(knob, knob - Vec2{50, 0});  // the knob is no longer there
    ASSERT_EQ(seen.loops.size(), 1u);
    EXPECT_NEAR(seen.loops.begin()->second.volume, 0.5, 0.01);
}

}  // namespace
}  // namespace brambleden
