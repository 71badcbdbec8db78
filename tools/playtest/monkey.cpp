/*
 * Plays at random until a budget of frames is used up. play() turns its seconds into frames, then
 * alternates one random action with one pause. Taps, drags and pauses all pass their frames
 * through wait(), which takes them off that one budget. When it runs out in mid-action, the rest
 * of the action still goes through, so a finger that went down is lifted, but no more frames pass.
 */
#include "tools/playtest/monkey.h"

#include "engine/director.h"
#include "tools/playtest/glance.h"
#include "tools/playtest/headless_game.h"

namespace brambleden {
namespace {

constexpr const char* kWords[] = {"a",   "Daisy", "19",   "0123456789012345678901234567890",
                                  " ",   "%s%n",  "../x", "d@isy.example",
                                  "é花", "\xff\n"};

}  // namespace

// The seed is the complement of the game's, so it differs from that one, yet a single option still
// settles every draw made here.
Monkey::Monkey(HeadlessGame& game, Leash leash)
    : game_(game), leash_(leash), random_(~game.options().seed) {}

void Monkey::play(double seconds) {
    framesLeft_ = HeadlessGame::framesIn(seconds);
    while (framesLeft_ > 0) {
        act();
        // Mostly a flurry, now and then a breath.
        wait(draw(0, 9) == 0 ? draw(20, 90) : draw(1, 10));
    }
}

void Monkey::act() {
    const bool askedToLeave = director().shownScene()->className() == "Ad_Popup";
    if (askedToLeave && leash_ == Leash::StaysInTheRound) return game_.press(Key::Back);

    // Of 100 values, 45 tap a thing, 25 tap anywhere, 24 drag, 5 type and 1 goes back.
    const int percent = draw(0, 99);
    if (percent < 45) return tap(somethingDrawn());
    if (percent < 70) return tap(anywhere());
    if (percent < 94) {
        const Vec2 from = somethingDrawn();
        // The drags have 70 to 93, half of them odd, so every second one on average ends just
        // anywhere.
        return drag(from, percent % 2 ? anywhere() : somethingDrawn());
    }
    if (percent < 99) return type();
    game_.press(Key::Back);
}

int Monkey::draw(int lowest, int highest) {
    return std::uniform_int_distribution(lowest, highest)(random_);
}

Vec2 Monkey::anywhere() {
    return {draw(0, 768), draw(-130, 1154)};
}

Vec2 Monkey::somethingDrawn() {
    const Glance glance = Glance::take();
    // An empty glance would also make size() - 1 wrap around below.
    if (glance.things().empty()) return anywhere();
    const Seen& thing = glance.things()[draw(0, glance.things().size() - 1)];
    // A thing whose own position is out of sight is touched in the middle of the part that shows.
    return thing.inSight.contains(thing.position) ? thing.position : thing.inSight.centre();
}

void Monkey::tap(Vec2 point) {
    game_.touchDown(point);
    wait(1);
    game_.touchUp();
}

void Monkey::drag(Vec2 from, Vec2 to) {
    game_.touchDown(from);
    // A double, so that step / steps is a fraction: 4 steps give 0.25, 0.5, 0.75 and 1.
    const double steps = draw(1, 40);
    for (int step = 1; step <= steps; ++step) {
        wait(1);
        game_.touchMove(mix(from, to, step / steps));
    }
    wait(1);
    game_.touchUp();
}

void Monkey::type() {
    game_.type(kWords[draw(0, std::size(kWords) - 1)]);
    if (draw(0, 2) == 0) game_.press(draw(0, 1) ? Key::Backspace : Key::Enter);
}

void Monkey::wait(int frames) {
    for (; frames > 0 && framesLeft_ > 0; --frames, --framesLeft_) {
        if (!game_.isRunning()) game_.relaunch();
        game_.frame();
    }
}

}  // namespace brambleden
