// The ways in which round two's legs end by themselves.
#pragma once

#include "app/kit/black_veil.h"
#include "app/kit/chain_board.h"

namespace brambleden {

// Saves that stage of round two, and lets the loading screen lead to it.
void leaveForStage(int stage);

// After the delay the veil rises and the board drops, both for good. `leave` is called when the
// notice has been typed and has hung there for its hold.
void closeWithNotice(BlackVeil& veil, ChainBoard& board, double delay, Notice notice,
                     Callback leave);

}  // namespace brambleden
