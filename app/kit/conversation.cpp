/*
 * Splits a list of turns into one sequence for each bubble. LineChain() starts every bubble once,
 * and partOf() turns the lines of the others into waiting time. An empty list starts nothing and
 * never calls `then`.
 */
#include "app/kit/conversation.h"

#include <algorithm>

namespace brambleden {
namespace {

constexpr double kListeningPause = 2;
constexpr double kBreathingPause = 1;

// One speaker's side of a conversation.
Action partOf(const SpeechBubble& bubble, double leadIn, const std::vector<Turn>& turns) {
    std::vector<Action> terms;
    double listening = 0;
    for (const Turn& turn : turns) {
        if (&turn.bubble != &bubble) {
            // Adds up over neighbouring turns: two lines of 3 s and 4 s by others make a wait of 2
            // + 3 + 2 + 4 = 11 s.
            listening += kListeningPause + lineTime(turn.line.text);
            continue;
        }
        const double ownPause = terms.empty() ? leadIn : kBreathingPause;
        // A turn's own wait comes first, then the time spent listening, and only then the lead-in
        // or the short pause.
        terms.push_back(wait(turn.wait.value_or(listening > 0 ? listening : ownPause)));
        terms.push_back(turn.bubble.BubbleLine(turn.line));
        listening = 0;
    }
    return sequence(std::move(terms));
}

}  // namespace

void LineChain(double leadIn, const std::vector<Turn>& turns, Callback then) {
    std::vector<SpeechBubble*> started;
    for (const Turn& turn : turns) {
        SpeechBubble& bubble = turn.bubble;
        if (std::ranges::count(started, &bubble) > 0) continue;
        started.push_back(&bubble);
        const bool speaksLast = &bubble == &turns.back().bubble;
        bubble.run(sequence(partOf(bubble, leadIn, turns), call(speaksLast ? then : nullptr)));
    }
}

}  // namespace brambleden
