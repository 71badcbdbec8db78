/*
 * Drives the autoplayer through whole stages and explains where it got stuck. openStage prepares a
 * save and opens the loading screen; finishesStage then plays until the stored stage of the
 * current round changes, and finishesBothRounds repeats that over allStages() in order. Failures
 * carry the text of whereabouts(), put together from the trace and the things on the screen.
 */
#include "tests/support/whole_game.h"

#include "app/globals.h"
#include "app/stage_dispatch.h"
#include "engine/text.h"

namespace brambleden {

void PrintTo(const Checkpoint& stage, std::ostream* out) {
    *out << "Round" << stage.round << "Stage" << stage.stage;
}

std::string sourcePath(const std::string& name) {
    return SOURCES "/" + name;
}

std::vector<Checkpoint> allStages() {
    std::vector<Checkpoint> stages;
    for (int round = 1; round <= kRounds; ++round) {
        // The first stage that is not playable ends the round, so the stages must be numbered
        // without gaps.
        for (int stage = 1; isPlayableStage(round, stage); ++stage)
            stages.push_back({round, stage});
    }
    return stages;
}

void openStage(Playtest& game, Checkpoint stage) {
    // The seed picks the name, so a run can be repeated: seed 7 gives 7 % 5 = 2, Gracie.
    const char* name = kFirstNames[game.options().seed % std::size(kFirstNames)];
    game.run(format("set Name0 %s\n set Round%i %i\n set LEVEL_NO %i\n open LoadingScreen", name,
                    stage.round, stage.stage, stage.round));
}

testing::AssertionResult finishesStage(Playtest& game) {
    // Index 0 is a filler that lets LEVEL_NO index the array directly; it is not compared, because
    // the loop goes on while no round is chosen.
    const int before[] = {0, RoundStage(1), RoundStage(2), RoundStage(3)};
    const double limit = game.clock() + kLongestStage;
    while (LEVEL_NO == 0 || RoundStage(LEVEL_NO) == before[LEVEL_NO]) {
        // Every save ends this wait, also those that do not move the stage, so only the time left
        // is passed on and the limit holds for the stage as a whole.
        if (!game.autoplayer().playUntil("saved", limit - game.clock())) {
            return testing::AssertionFailure() << whereabouts(game);
        }
    }
    return testing::AssertionSuccess();
}

testing::AssertionResult finishesBothRounds(Playtest& game) {
    for (const Checkpoint& stage : allStages()) {
        // finishesStage accepts any change, so a jump from stage 2 to 4 shows only here, when
        // stage 3 is due.
        if (RoundStage(stage.round) != stage.stage) {
            return testing::AssertionFailure() << testing::PrintToString(stage) << " was skipped";
        }
        if (auto finished = finishesStage(game); !finished) return finished;
    }
    return testing::AssertionSuccess();
}

std::vector<std::string> traced(Playtest& game, const std::string& field) {
    std::vector<std::string> rests;
    for (const std::string& line : game.trace().lines()) {
        // The tab makes it a whole field: "scene" finds "scene\tMainScreen\t1" and returns
        // "MainScreen\t1", but does not match a longer word.
        if (line.starts_with(field + '\t')) rests.push_back(line.substr(field.size() + 1));
    }
    return rests;
}

std::string whereabouts(Playtest& game) {
    std::vector<std::string> scenes = traced(game, "scene");
    std::erase_if(scenes, [](const std::string& scene) { return scene.starts_with("Ad_Popup"); });
    // Keeps the last eight, so of eleven the first three go; min keeps the start in range when
    // there are fewer. The popups were dropped before, so they take no places.
    scenes.erase(scenes.begin(), scenes.end() - std::min<std::size_t>(scenes.size(), 8));

    std::string text = format("with seed %u and %i coins, after", game.options().seed, totalCoin());
    for (const std::string& scene : scenes) text += "\n  " + scene;
    text += "\nin front of";
    const Glance glance = Glance::take();
    for (const Seen& thing : glance.things()) text += " [" + thing.name + "]";
    return text;
}

}  // namespace brambleden
