/*
 * Ends the legs of round two, by a saved stage or a last notice.
 */
#include "scenes/story/round_two/stage_end.h"

#include "app/saved.h"
#include "app/scene_id.h"

namespace brambleden {

void leaveForStage(int stage) {
    saveStage(2, stage);
    FadeReplace(SceneId::LoadingScreen);
}

void closeWithNotice(BlackVeil& veil, ChainBoard& board, double delay, Notice notice,
                     Callback leave) {
    const Action linger = sequence(wait(notice.hold), call(std::move(leave)));
    // This must be set before the veil's callback below takes its copy of the notice.
    notice.afterTyping = [&board, linger] { board.run(linger); };
    veil.raiseForGood(delay, [&board, notice] { board.presentAndStay(notice); });
}

}  // namespace brambleden
