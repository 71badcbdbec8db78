// The headless game with its script commands, which docs/playtest.md describes.
//
//     Playtest game({.seed = 2});
//     EXPECT_TRUE(game.run("open Makeup\n auto 100 scene DressUpD"));
//     EXPECT_EQ(game.trace().count("missing"), 0);
#pragma once

#include "tools/playtest/autoplayer.h"
#include "tools/playtest/headless_game.h"
#include "tools/playtest/monkey.h"
#include "tools/playtest/script_line.h"

namespace brambleden {

class Playtest : public HeadlessGame {
public:
    explicit Playtest(const PlaytestOptions& options = {}) : HeadlessGame(options) {}

    // False when an `auto` missed its goal. A bad line ends the script with a ScriptError.
    bool run(std::istream& script);
    bool run(const std::string& script);

    Autoplayer& autoplayer() { return autoplayer_; }

private:
    bool perform(ScriptLine line);
    void touch(const std::string& command, Vec2 point);
    void set(ScriptLine& line);
    bool autoplay(ScriptLine& line);

    Autoplayer autoplayer_{*this};
    Monkey monkey_{*this};
};

}  // namespace brambleden
