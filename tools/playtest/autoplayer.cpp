/*
 * Plays the game by turns until a goal shows up in the trace, the time runs out or the game stops.
 * Each turn offers the scene to the skills in order, and they look, touch and wait through the
 * methods here. All time passes through frame(), which drops the old glance, uses up the budget
 * and throws CutShort to break out of a skill at any depth.
 */
#include "tools/playtest/autoplayer.h"

#include <algorithm>
#include <utility>

#include "engine/director.h"
#include "tools/playtest/headless_game.h"

namespace brambleden {
namespace {

constexpr double kBetweenGlances = 0.1;
// Long enough for a scroll view to forget how fast the finger went.
constexpr double kRestBeforeLifting = 0.4;

}  // namespace

bool Autoplayer::playUntil(std::string_view goal, double seconds) {
    goal_ = goal;
    reached_ = false;
    // Lines that were there before this call can't reach the goal.
    linesRead_ = game_.trace().lines().size();
    framesLeft_ = HeadlessGame::framesIn(seconds);
    while (!isOver()) {
        try {
            takeTurn();
        } catch (const CutShort&) {
            // The skill may have left the finger down. up() won't do here: it runs a frame, which
            // could throw outside the try.
            game_.touchUp();
        }
    }
    return reached_;
}

void Autoplayer::takeTurn() {
    glance_.reset();
    // Taking note of the new scene here also stops frame() from throwing on account of it.
    if (std::exchange(scene_, game_.trace().scenesBuilt()) != game_.trace().scenesBuilt()) {
        sceneMemory_.clear();
    }
    if (director().isFading()) return frame();

    const int framesBefore = framesLeft_;
    const bool acted = std::ranges::any_of(
        Skill::inTurn(), [this](const Skill* skill) { return skill->play(*this); });
    // A skill may say it acted though no frame passed. Without this wait the budget would never
    // shrink and the play might not end.
    if (!acted || framesLeft_ == framesBefore) wait(kBetweenGlances);
}

bool Autoplayer::hasReachedGoal() {
    const TraceLog& trace = game_.trace();
    // Each line is examined once, so reached_ has to remember a hit for later calls.
    if (trace.count(goal_, std::exchange(linesRead_, trace.lines().size())) > 0) reached_ = true;
    return reached_;
}

bool Autoplayer::isOver() {
    return hasReachedGoal() || framesLeft_ <= 0 || !game_.isRunning();
}

const Glance& Autoplayer::look() {
    if (!glance_) glance_ = Glance::take();
    return *glance_;
}

double Autoplayer::clock() const {
    return game_.clock();
}

void Autoplayer::frame() {
    glance_.reset();
    game_.frame();
    --framesLeft_;
    if (isOver() || scene_ != game_.trace().scenesBuilt()) throw CutShort{};
}

void Autoplayer::wait(double seconds) {
    for (int left = HeadlessGame::framesIn(seconds); left > 0; --left) frame();
}

bool Autoplayer::waitUntil(const std::function<bool()>& condition, double seconds) {
    const double limit = clock() + seconds;
    while (!condition()) {
        if (clock() >= limit) return false;
        wait(kBetweenGlances);
    }
    return true;
}

void Autoplayer::down(Vec2 point) {
    finger_ = point;
    game_.touchDown(point);
    frame();
}

void Autoplayer::move(Vec2 point) {
    finger_ = point;
    game_.touchMove(point);
    frame();
}

void Autoplayer::up() {
    game_.touchUp();
    frame();
}

void Autoplayer::tap(Vec2 point) {
    down(point);
    up();
}

bool Autoplayer::tapIfSeen(std::string_view picture) {
    const std::optional<Seen> thing = look().sprite(picture);
    if (thing) tap(*thing);
    return thing.has_value();
}

void Autoplayer::slideTo(Vec2 point, double seconds) {
    const Vec2 from = finger_;
    // A slide of 0.3 s takes 18 steps. At least one is made, so the finger arrives even when the
    // time is 0.
    const double steps = std::max(1, HeadlessGame::framesIn(seconds));
    for (int step = 1; step <= steps; ++step) move(mix(from, point, step / steps));
}

void Autoplayer::drag(Vec2 from, Vec2 to, double seconds) {
    down(from);
    slideTo(to, seconds);
    wait(kRestBeforeLifting);
    up();
}

void Autoplayer::type(std::string_view text) {
    game_.type(text);
    frame();
}

}  // namespace brambleden
