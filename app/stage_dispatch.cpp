/*
 * Finds a round and stage in one table and fades to the scene of that row. On the way it sets the
 * globals MakeUpRedir and RSCENENO where the row has a value for them.
 */
#include "app/stage_dispatch.h"

#include <optional>

#include "app/globals.h"
#include "app/scene_id.h"

namespace brambleden {
namespace {

struct Stage {
    int round;
    int stage;
    SceneId scene;
    std::optional<int> leg;
    std::optional<int> makeUpRedir;
};

// Trailing columns left out are empty: {1, 2} opens R1Story1 at leg 6, while {1, 4} keeps the leg
// and sets MakeUpRedir to 1.
constexpr Stage kStages[] = {
    {1, 1, SceneId::R1Story1},
    {1, 2, SceneId::R1Story1, 6},
    {1, 3, SceneId::R1Story2, 3},
    {1, 4, SceneId::Makeup, std::nullopt, 1},
    {1, 5, SceneId::Makeup, std::nullopt, 2},
    {2, 1, SceneId::R2Story1},
    {2, 2, SceneId::R2Story1, 3},
    {2, 3, SceneId::R2Story1, 7},
    {2, 4, SceneId::R2Story1, 11},
    {2, 5, SceneId::R2Story1, 16},
    {2, 6, SceneId::Makeup2, std::nullopt, 1},
    {2, 7, SceneId::SwimmingView, 1},
    {2, 8, SceneId::Photoshoot2},
};

const Stage* findStage(int round, int stage) {
    for (const Stage& row : kStages) {
        if (row.round == round && row.stage == stage) return &row;
    }
    return nullptr;
}

}  // namespace

bool isPlayableStage(int round, int stage) {
    return findStage(round, stage) != nullptr;
}

void StageDispatch(int round, int stage) {
    const Stage* row = findStage(round, stage);
    if (!row) return FadeReplace(SceneId::LevelScreen);
    // An empty column writes the global back to itself, so {2, 7} sets leg 1 and keeps the
    // MakeUpRedir of before.
    MakeUpRedir = row->makeUpRedir.value_or(MakeUpRedir);
    FadeReplaceToLeg(row->scene, row->leg.value_or(RSCENENO));
}

}  // namespace brambleden
