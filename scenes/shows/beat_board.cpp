/*
 * Runs a memory game as a loop of showing, repeating and judging. setBeatTapAfter() locks the
 * scene and schedules setBeatTap(), which draws and lights a new random sequence and then has
 * touch set again. Taps go through tapPadAt() to judge(), and both a mistake and a finished
 * sequence lead back to setBeatTapAfter(). The volume knob works apart from this loop, but it too
 * needs start(), which supplies the tune.
 */
#include "scenes/shows/beat_board.h"

#include "engine/random.h"

namespace brambleden {
namespace {

constexpr int kPads = 6;
constexpr int kPadsInRow = 3;
constexpr double kKnobSilent = 48;
constexpr double kKnobLoudest = 268;
constexpr double kSliderY = 45;

// How many lights the player must remember after she has repeated `level` sequences.
int sequenceLength(int level) {
    // Levels count from 0, so the first six sequences have three lights, the next five have four,
    // and the twelfth onwards six.
    if (level <= 5) return 3;
    return level <= 10 ? 4 : 6;
}

}  // namespace

BeatBoard::BeatBoard(SceneFrame& scene, Callback reward)
    : Sprite("Dance2BeatB.png"),
      scene_(scene),
      reward_(std::move(reward)),
      light_(Gen.GetSprite(*this, 1, "Dance2BeatLight1.png", centre())) {
    setPosition(nearBottom(384, -389));
    Gen.GetSprite(*this, 1, "Dance2BeatF.png", {145, 136});
    Gen.GetSprite(*this, 1, "Dance2BeatBVolB.png", {160, kSliderY});
    knob_ = &Gen.GetSprite(*this, 1, "Dance2BeatBVolF.png", {kKnobLoudest, kSliderY});

    for (int i = 0; i < kPads; ++i) {
        // Pads fill a row from the left, then the row below: index 4 lands at x 275, y 336.
        const Vec2 place{150 + 125 * (i % kPadsInRow), 436 - 100 * (i / kPadsInRow)};
        Sprite& button = Gen.GetSprite(*this, 0, format("Dance2BeatTap1%i.png", i + 1), place);
        Sprite& highlight =
            Gen.GetSprite(button, 1, format("Dance2BeatTap2%i.png", i + 1), button.centre());
        highlight.setVisible(false);
        pads_.push_back({button, highlight});
    }
}

void BeatBoard::start(SoundId tune) {
    tune_ = tune;
    run(sequence(wait(0.5), slideIn(0.5, {0, 500}), call([this] { runOnPads(popIn(0.5)); }),
                 wait(0.5), call([this] { padsOpen_ = true; })));
    light_.run(forever(animate(frames("Dance2BeatLight%i.png", 2, 4), 0.1)));
    setBeatTapAfter(2);
}

void BeatBoard::runOnPads(const Action& action) {
    for (const Pad& pad : pads_) pad.button.run(action);
}

// The scene is locked until the next sequence has been shown.
void BeatBoard::setBeatTapAfter(double seconds) {
    scene_.TouchLock = true;
    scheduleOnce("setBeatTap", seconds, [this] { setBeatTap(); });
}

// One light a second, each for half of it.
void BeatBoard::setBeatTap() {
    constexpr double kLitTime = 0.5;
    const int length = sequenceLength(level_);
    sequence_.clear();
    repeated_ = 0;
    for (int second = 0; second < length; ++second) {
        // The draw is from 1 to 6, the stored index from 0 to 5. A pad may come twice running; the
        // dark half second between its lights tells them apart.
        sequence_.push_back(randomInt(1, kPads) - 1);
        pads_[sequence_.back()].highlight.run(
            sequence(wait(second), show(), wait(kLitTime), hide()));
    }
    // The last light starts at length - 1, so three lights take 2.5 seconds.
    scene_.AllTouchSetAfter(length - 1 + kLitTime);
}

void BeatBoard::tapPadAt(Vec2 point) {
    if (!padsOpen_) return;
    for (std::size_t i = 0; i < pads_.size(); ++i) {
        if (pads_[i].button.contains(onBoard(point))) return judge(i);
    }
}

// Needs an unfinished sequence, since repeated_ is used as an index into it.
void BeatBoard::judge(std::size_t pad) {
    pads_[pad].highlight.run(sequence(show(), wait(0.1), hide()));
    if (pad != sequence_[repeated_]) return refuse();
    if (++repeated_ == sequence_.size()) accept();
}

void BeatBoard::refuse() {
    playSound(kCoinSubSound);
    // Each shake adds up to zero movement. Five of them take one second, as long as the wait for
    // the next sequence.
    runOnPads(
        repeat(5, sequence(moveBy(0.05, {-3, 0}), moveBy(0.1, {6, 0}), moveBy(0.05, {-3, 0}))));
    setBeatTapAfter(1);
}

void BeatBoard::accept() {
    // Only success raises the level; after a mistake the new sequence is as long as the last.
    ++level_;
    run(sequence(wait(0.5), call(reward_)));
    runOnPads(sequence(wait(0.5), backOut(scaleTo(0.25, 0)), wait(0.5), popIn(0.25)));
    setBeatTapAfter(2);
}

void BeatBoard::grabKnobAt(Vec2 point) {
    if (!knob_->contains(onBoard(point))) return;
    playSound(kTapSound);
    knobHeld_ = true;
}

// The knob sets the volume itself, even while the game's sound is switched off.
void BeatBoard::dragKnobTo(Vec2 point) {
    // The ends themselves are refused, so the knob keeps its last place when a drag jumps past
    // them. At x 158 the volume is 110 / 220, or half.
    const double x = onBoard(point).x;
    if (!knobHeld_ || x <= kKnobSilent || x >= kKnobLoudest) return;
    knob_->setPosition({x, kSliderY});
    audio().setVolume(tune_, (x - kKnobSilent) / (kKnobLoudest - kKnobSilent));
}

}  // namespace brambleden
