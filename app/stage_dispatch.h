// Turns a round and its stored stage into the scene that plays it.
#pragma once

namespace brambleden {

bool isPlayableStage(int round, int stage);
// Fades to that stage's first scene; a stage that does not exist leads to the round map.
void StageDispatch(int round, int stage);

}  // namespace brambleden
