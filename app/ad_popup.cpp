/*
 * Runs the dialog as a scene on top of the one it was opened from. Building it swaps the banner ad
 * for the rectangle ad and pauses the sound, and both ways out swap the ads back. Touches arrive
 * in pressedAt() and the back key in backKey(), and an answer from either must pass takeAnswer(),
 * so the dialog closes once. The answered state is held in the background's opacity.
 */
#include "app/ad_popup.h"

#include "app/kit/motions.h"
#include "app/kit/opacity_state.h"
#include "app/qvlads.h"
#include "app/scene_id.h"
#include "app/sounds.h"
#include "app/toolkit.h"
#include "engine/director.h"

namespace brambleden {
namespace {

Sprite& addPart(Node& dialog, const char* picture, Vec2 portrait, Vec2 landscape) {
    return Gen.GetSprite(dialog, 1, picture,
                         isLandscape() ? landscape : nearBottom(portrait.x, portrait.y));
}

void restoreBanner() {
    QVLADS::ShowBannerAd();
    QVLADS::HideRectBannerAd();
}

void backToScene() {
    restoreBanner();
    audio().resumeAll();
    director().popScene();
}

}  // namespace

Ad_Popup::Ad_Popup()
    : Screen(Banner::Ignored),
      background_(Gen.GetSprite(*this, 1, "AdPopupBg.png", designCentre())),
      yes_(addPart(*this, "AdPopupYes.png", {100, 130}, {290, 80})),
      no_(addPart(*this, "AdPopupNo.png", {668, 130}, {740, 80})),
      moreGames_(addPart(*this, "AdPopupMoreGames.png", {384, 130}, {512, 80})) {
    addPart(*this, "AdPopupText.png", {384, 300}, {512, 220});
    moreGames_.run(atSpeed(0.4, forever(PressBounce())));

    WinSize = director().visibleSize();
    QVLADS::HideBannerAd();
    QVLADS::ShowRectBannerAd();
    audio().pauseAll();
}

void Ad_Popup::pressedAt(Vec2 point) {
    // The endless pulse from the constructor counts as one action. A tap adds a bounce of 0.7 s
    // and a fade of 1 s, so the count is back at 1 a second later.
    const bool onlyPulsing = moreGames_.actionCount() == 1;
    if (moreGames_.contains(point) && onlyPulsing) {
        showMoreGames();
    } else if (yes_.contains(point) && takeAnswer()) {
        // contains() is tested first, because takeAnswer() has a side effect: a touch beside the
        // buttons must not use up the answer.
        leave();
    } else if (no_.contains(point) && takeAnswer()) {
        stay();
    }
}

void Ad_Popup::backKey() {
    // Counts as No, but pops at once, without the bounce.
    if (takeAnswer()) backToScene();
}

bool Ad_Popup::takeAnswer() {
    if (background_.opacity() != OpacityState::Ready) return false;
    // Drops from 255 to 254, so the next call fails the test above.
    background_.setOpacity(OpacityState::Pressed);
    return true;
}

// The fade back to full opacity is the button's rest before it takes another tap.
void Ad_Popup::showMoreGames() {
    playSound(kButtonSound);
    moreGames_.run(PressBounce());
    moreGames_.setOpacity(OpacityState::Pressed);
    moreGames_.run(fadeIn(1));
    QVLADS::ShowMoreGames();
}

void Ad_Popup::leave() {
    restoreBanner();
    yes_.run(PressBounce());
    // The cache is emptied before the music and the button sound start, so that neither is among
    // what is cleared.
    audio().uncacheAll();
    startBackgroundMusic();
    playSound(kButtonSound);
    FadeReplace(SceneId::LevelScreen);
}

void Ad_Popup::stay() {
    playSound(kButtonSound);
    // The pop is the last term, so the dialog stays until the bounce has ended.
    no_.run(sequence(PressBounce(), call(backToScene)));
}

}  // namespace brambleden
