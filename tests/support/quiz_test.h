// The fixture for the scenes with a quiz panel. It knows the answers as the autoplayer does.
#pragma once

#include "tests/support/game_test.h"
#include "tools/playtest/quiz_knowledge.h"

namespace brambleden {

class QuizTest : public GameTest {
protected:
    static constexpr char kChosen[] = "InterQueBoxM.png";
    static constexpr char kRight[] = "InterQueBoxT.png";
    static constexpr char kWrong[] = "InterQueBoxF.png";
    static constexpr char kNext[] = "UI_Next.png";

    QuizTest() { store().setString("Name0", "Alice"); }

    // Returns in the frame in which the answers open.
    OpenQuestion awaitQuestion() {
        playUntil([] { return readQuestion(Glance::take()).has_value(); });
        return readQuestion(Glance::take()).value();
    }

    // Waits for a button, lets it grow, and taps it.
    void press(const std::string& button) {
        playUntilDrawn(button);
        play(0.6);
        tapOn(button);
    }

    // Whether that mark lies on the slot of that answer.
    bool isMarked(const Seen& answer, const char* mark) const {
        const auto box = Glance::take().sprite(mark);
        return box && box->box.contains(answer.centre());
    }
};

}  // namespace brambleden
