// Two or more speakers taking turns in their bubbles, kept in step by waits alone.
#pragma once

#include <optional>
#include <vector>

#include "app/kit/speech_bubble.h"

namespace brambleden {

struct Turn {
    SpeechBubble& bubble;
    Line line;
    std::optional<double> wait;  // in place of the usual, since this bubble last closed
};

// Each bubble runs its own sequence, kept apart from the other's by waits alone: 2 s plus the
// lineTime() for each line of the other's, or 1 s between two of its own. `then` is called when
// the last bubble has closed.
void LineChain(double leadIn, const std::vector<Turn>& turns, Callback then = {});

}  // namespace brambleden
