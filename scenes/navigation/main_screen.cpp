/*
 * Builds the title screen, brings its controls in and routes taps to them. A node's opacity
 * doubles as its state: a control answers only while it is Open, which its entrance sets as a last
 * step, and a press makes it Answered until a later action opens it again. Play is the exception,
 * as it stays Answered and so blocks every tap while the scene changes.
 */
#include "scenes/navigation/main_screen.h"

#include "app/kit/motions.h"
#include "app/kit/opacity_state.h"
#include "app/kit/spotlights.h"
#include "app/look/gestures.h"
#include "app/look/look.h"
#include "app/qvlads.h"
#include "app/scene_id.h"
#include "app/sounds.h"
#include "app/toolkit.h"
#include "engine/director.h"
#include "engine/random.h"

namespace brambleden {
namespace {

// The order matters: the first place belongs to MSTitle1.png, the last to MSTitle12.png.
constexpr Vec2 kTwinkles[] = {{282, 401}, {206, 391}, {343, 399}, {415, 384},
                              {502, 291}, {258, 276}, {208, 279}, {153, 288},
                              {384, 278}, {443, 288}, {96, 300},  {324, 271}};

const char* soundPicture() {
    return MUSIC == 1 ? "MSSoundOn.png" : "MSSoundOff.png";
}

// The fade takes no time; it lets a state change stand as a step in a sequence.
Action open() {
    return fadeTo(0, OpacityState::Open);
}

bool isOpen(const Node& button) {
    return button.opacity() == OpacityState::Open;
}

// Moves 600 to the left, so a control made at x 1300 comes to rest at 700 after one full turn.
Action rollIn(double delay) {
    return sequence(wait(delay), gatedSound(kEntrySound),
                    together(backOut(moveBy(0.7, {-600, 0})), rotateBy(0.7, 360)), open());
}

// Answered is set before the bounce, so a second tap finds the button closed. `then` must reopen a
// button that is to be used again.
void press(Node& button, const Action& then) {
    button.setOpacity(OpacityState::Answered);
    button.run(sequence(PressBounce(), then));
}

void addTwinkles(Node& title) {
    int number = 0;
    for (const Vec2 place : kTwinkles) {
        Sprite& twinkle = Gen.GetSprite(title, 1, format("MSTitle%i.png", ++number), place);
        twinkle.setVisible(false);
        // A random first wait of up to a second puts the twinkles out of step.
        twinkle.run(
            sequence(wait(randomReal(0, 1)), forever(show(), wait(0.5), hide(), wait(0.5))));
    }
}

}  // namespace

// The initialisers also build the scene, in the order in which the header declares the fields, so
// reordering those fields changes the order in which sprites are added.
MainScreen::MainScreen()
    : title_(addStageAndTitle()),
      play_(addHeroineAndPlayButton()),
      moreGames_(
          Gen.GetSprite(*this, 1, "MSMoreGames.png", IS_MORE ? Vec2{1300, 650} : OffscreenPos)),
      sound_(Gen.GetSprite(*this, 1, soundPicture(), {1300, 475})) {
    bringEverythingIn();
}

Sprite& MainScreen::addStageAndTitle() {
    Gen.GetSprite(*this, 1, "MSBG.png", designCentre());
    Spotlights(*this).startSwinging();
    Sprite& title = Gen.GetSprite(*this, 1, "MSTitle.png", {485, 1500});
    addTwinkles(title);
    return title;
}

Sprite& MainScreen::addHeroineAndPlayButton() {
    Figure& heroine = Gen.GetSkeletonAnimation(*this, 1, kMainGirl, {165, 0}, "Random_5");
    RandomLook(heroine);
    playGirlAn(heroine);
    Gen.GetSprite(*this, 1, "MSDhol.png", {540, 75});

    Sprite& button = Gen.GetSprite(*this, 1, "MSPlayBtn.png", {550, -340});
    Gen.GetSprite(button, 1, "MSPlayBtnShd.png", {110, 10});
    return button;
}

void MainScreen::bringEverythingIn() {
    title_.run(sequence(wait(1), bounceOut(moveBy(1, {0, -600})), sound("TitleVoice1.mp3"), wait(1),
                        open(), swing(1, 2)));
    sound_.run(sequence(rollIn(1.5), forever(jumpBy(1, {0, 0}, 35, 2), wait(1))));
    // Without IS_MORE the sprite still exists, but it stays at OffscreenPos and has no entrance.
    if (IS_MORE)
        moreGames_.run(sequence(rollIn(2), forever(rotateBy(0.5, 10), rotateBy(0.5, -10))));
    play_.run(sequence(wait(2.5), slideIn(0.7, {0, 600}), open(),
                       forever(elasticOut(scaleTo(0.5, 0.9), 0.3), scaleTo(0.5, 1))));
}

void MainScreen::pressedAt(Vec2 point) {
    if (play_.opacity() == OpacityState::Answered) return;
    const auto hit = [point](const Node& button) {
        return isOpen(button) && button.contains(point);
    };
    // The sound button also waits for play_, because its own entrance starts a second earlier.
    if (hit(play_)) {
        play();
    } else if (hit(sound_) && isOpen(play_)) {
        toggleSound();
    } else if (hit(moreGames_)) {
        showMoreGames();
    } else if (hit(title_)) {
        tickleTitle();
    }
}

void MainScreen::backKey() {
    director().end();
}

void MainScreen::play() {
    Gen.PlayCompPar(play_, Gen.GetCenter(play_), WithVoice::No);
    press(play_, call([] { FadeReplace(SceneId::LevelScreen); }));
}

void MainScreen::toggleSound() {
    playSound(kButtonSound);
    press(sound_, open());
    // The flip must come before soundPicture(), which reads MUSIC. A value other than 1 counts as
    // off.
    MUSIC = MUSIC == 1 ? 0 : 1;
    sound_.setPicture(soundPicture());
    if (MUSIC == 1) {
        startBackgroundMusic();
    } else {
        audio().stopAll();
    }
}

void MainScreen::showMoreGames() {
    playSound(kTapSound);
    press(moreGames_, open());
    QVLADS::ShowMoreGames();
}

void MainScreen::tickleTitle() {
    playSound(kButtonSound);
    // Answered until the end, so that taps cannot stack tickles. Each rise of 20 is matched by a
    // fall of 20, which leaves the title where it was.
    title_.setOpacity(OpacityState::Answered);
    playSound("TitleVoice2.mp3");
    const Action up = together(scaleTo(0.2, 1.1), jumpBy(0.2, {0, 20}, 10, 1));
    const Action down = sineOut(together(scaleTo(0.2, 1), jumpBy(0.2, {0, -20}, 10, 1)));
    title_.run(sequence(repeat(2, sequence(up, down)), wait(1), fadeTo(0.1, OpacityState::Open)));
}

}  // namespace brambleden
