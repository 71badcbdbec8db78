// A player with no sense at all: random taps, drags, typing and back keys.
#pragma once

#include <random>

#include "engine/geometry.h"

namespace brambleden {

class HeadlessGame;

class Monkey {
public:
    enum class Leash {
        None,
        // It backs out of the leave dialog, or it would seldom see the end of a long scene.
        StaysInTheRound,
    };

    explicit Monkey(HeadlessGame& game, Leash leash = Leash::None);

    // A game that quits is launched again.
    void play(double seconds);

private:
    int draw(int lowest, int highest);
    Vec2 anywhere();
    Vec2 somethingDrawn();
    void act();
    void tap(Vec2 point);
    void drag(Vec2 from, Vec2 to);
    void type();
    void wait(int frames);

    HeadlessGame& game_;
    Leash leash_;
    // Its own, so that the game's draws do not depend on the monkey's.
    std::mt19937 random_;
    int framesLeft_ = 0;
};

}  // namespace brambleden
