// The quiz panel: a question, four answer slots, a Next button and, where there is a score, a row
// of dots. It shows what it is told to; the rules are the QuizRound's.
#pragma once

#include <vector>

#include "app/quiz/quiz_record.h"
#include "app/toolkit.h"

namespace brambleden {

enum class ProgressDots : bool { Without, With };

// It waits below the screen. Slots count from 0, which is A. Points are in the scene's coordinates.
class QuizBox : public Sprite {
public:
    enum class Mark { Chosen, Right, Wrong };

    explicit QuizBox(ProgressDots dots);

    // Each starts a second from now.
    void rise();
    void sink(Callback then);

    // `then` is called a second after the last letter.
    void typeQuestion(const std::string& question, Callback then);
    void showAnswer(int slot, const std::string& answer);
    // With the slot's letter before it.
    const std::string& answerText(int slot) const { return slots_[slot].label.text(); }
    void mark(int slot, Mark mark);
    // Questions count from 0.
    void markDot(int question, bool scored);

    // `ready` is called when the button has grown.
    void offerNext(Callback ready);
    // The button bounces and goes, and the question and its answers are wiped.
    void pressNext();

    bool isNextAt(Vec2 point) const { return next_.contains(onPanel(point)); }
    std::optional<int> slotAt(Vec2 point) const;

private:
    // The box is clear until it is marked; its label shows all the same.
    struct Slot {
        Sprite& box;
        Label& label;
    };

    struct Dot {
        Sprite& socket;
        Sprite& mark;
    };

    void addSlot(Vec2 position);
    void addDot(Vec2 position);
    Vec2 onPanel(Vec2 point) const { return transform().inverse()(point); }

    Sprite& next_;
    Label& question_;
    std::vector<Slot> slots_;
    std::vector<Dot> dots_;
};

}  // namespace brambleden
