// What the tests that play the real game, stage after stage, have in common.
#pragma once

#include <gmock/gmock.h>

#include "app/saved.h"
#include "tools/playtest/playtest.h"

namespace brambleden {

// Enough for the longest stage, with a few lost shows.
inline constexpr double kLongestStage = 3000;
inline constexpr const char* kFirstNames[] = {"Daisy", "Alice", "Gracie", "Jenny", "Bella"};

void PrintTo(const Checkpoint& stage, std::ostream* out);

// A path from the top of the repository.
std::string sourcePath(const std::string& name);

// In the order in which they are played.
std::vector<Checkpoint> allStages();
// The loading screen that leads to the stage, on a save that has got that far.
void openStage(Playtest& game, Checkpoint stage);

// The autoplayer plays on until the round that it is in has moved on to another stage.
testing::AssertionResult finishesStage(Playtest& game);
// From a first launch to the magazine cover, after which round 2 is at its first stage again.
testing::AssertionResult finishesBothRounds(Playtest& game);

// What follows that first field, for each trace line that has it.
std::vector<std::string> traced(Playtest& game, const std::string& field);
// The last scenes and what is on the screen, for the message of a failure.
std::string whereabouts(Playtest& game);

}  // namespace brambleden
