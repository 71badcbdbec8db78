// What the tests of the story scenes share: following the hand, and reading the sounds.
#pragma once

#include "tests/support/game_test.h"

namespace brambleden {

class StoryTest : public GameTest {
protected:
    // An action starts with the frame after it is asked for, so each link of a chain adds one.
    static constexpr double kSlack = 6 * kFrame;

    double playUntilHint() {
        return playUntil([this] { return hint().has_value(); });
    }

    // Waits for the hand, which must point there, taps, and returns how long the wait was.
    double followHint(Vec2 point) {
        const double waited = playUntilHint();
        EXPECT_THAT(hint().value_or(Vec2{}), IsAbout(point));
        tap(point);
        return waited;
    }

    void leaveByNext() {
        playUntilDrawn("UI_Next.png");
        tapOn("UI_Next.png");
        play(1.2);
    }

    // The voice clips among the sounds heard so far, in order.
    std::vector<std::string> voices() const {
        std::vector<std::string> clips = seen.sounds;
        std::erase_if(clips, [](const std::string& name) {
            return name.find("Snd") == name.npos && name.find("Girl") == name.npos;
        });
        return clips;
    }
};

}  // namespace brambleden
