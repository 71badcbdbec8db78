/*
 * Routes the touches of a playable scene and keeps its lock. A press passes the guard, then the
 * HUD, and reaches takeStep only if the HUD did not take it and TouchLock is off. There it meets
 * the zone stored by awaitTap or, without one, the script's stepTouched. The script is the current
 * leg, or the scene itself while it has none. An awaited tap locks the scene again when it is
 * accepted, and AllTouchSet unlocks it for the next step.
 */
#include "app/kit/scene_frame.h"

#include "app/ad_popup.h"
#include "app/kit/hud.h"
#include "app/qvlads.h"
#include "engine/director.h"

namespace brambleden {
namespace {

// Far below the backdrops, whose z is 0 by default, so that the probe stays unseen when
// ToolTipProbe moves it onto the screen.
constexpr int kProbeZ = -200;
constexpr int kHudZ = 8;

bool isReady(const Node& button) {
    return button.opacity() == OpacityState::Ready;
}

}  // namespace

SceneFrame::SceneFrame(SceneId id, const std::string& background, HudTouchGuard guard)
    : id_(id),
      guard_(guard),
      background_(Gen.GetSprite(*this, 1, background, designCentre())),
      probe_(Gen.GetSprite(*this, 1, "CloseNormal.png", OffscreenPos, kProbeZ)),
      level_(Gen.GetSprite(*this, 1, kLevelButton, levelButtonPlace(), kHudZ)),
      moreGames_(Gen.GetSprite(*this, 1, kMoreGamesButton, moreGamesButtonPlace(), kHudZ)),
      next_(Gen.GetSprite(*this, 1, kNextButton, OffscreenPos, kHudZ)) {
    moreGames_.run(moreGamesHop());
}

Sprite& SceneFrame::addBackdrop(const std::string& picture, int z) {
    return Gen.GetSprite(*this, 1, picture, background_.position(), z);
}

Rect SceneFrame::ToolTipProbe(Vec2 point) {
    probe_.setPosition(point);
    return probe_.boundingBox();
}

void SceneFrame::AllTouchSet() {
    if (awaited_) {
        const TapZone& zone = awaited_->zone;
        Gen.SetScaleInstruction(*this, zone.hint.value_or(zone.area.centre()));
    } else {
        script().StepHint();
    }
    TouchLock = false;
}

void SceneFrame::AllTouchSetAfter(double seconds) {
    scheduleOnce("AllTouchSet", seconds, [this] { AllTouchSet(); });
}

void SceneFrame::acceptStep(const char* sound) {
    TouchLock = true;
    Gen.ClearInstruction(*this);
    playSound(sound);
}

// The zone is stored at once but cannot be hit until the delay is over, because TouchLock keeps
// pressedAt from calling takeStep.
void SceneFrame::awaitTap(double delay, const TapZone& zone, Callback then) {
    TouchLock = true;
    awaited_ = AwaitedTap{zone, std::move(then)};
    AllTouchSetAfter(delay);
}

void SceneFrame::takeStep(Vec2 point) {
    if (!awaited_) return script().stepTouched(point);
    if (!awaited_->zone.area.contains(point)) return;
    // The tap is moved out and `awaited_` emptied before `then` runs, so that `then` can call
    // awaitTap for the next step without having it wiped afterwards.
    const AwaitedTap tap = std::move(*awaited_);
    awaited_.reset();
    acceptStep(tap.zone.sound);
    tap.then();
}

void SceneFrame::ShowNextButton(double delay) {
    const Action arrive = sequence(place(nextButtonPlace()), fadeTo(0, OpacityState::Ready));
    // The endless bounce has to come last, since a sequence never gets past it.
    next_.run(sequence(wait(delay), arrive, forever(PressBounce())));
}

void SceneFrame::restLevelButton() {
    if (guard_ != HudTouchGuard::Full) level_.setOpacity(OpacityState::Pressed);
}

void SceneFrame::setHudVisible(bool visible) {
    for (Sprite* button : {&level_, &moreGames_, &next_}) button->setVisible(visible);
}

// A blocked press reaches neither the HUD nor the script. Moves and ends of a touch do not pass
// through here, so a script can receive them without a touchBegan.
bool SceneFrame::guardBlocks() const {
    if (guard_ == HudTouchGuard::None) return false;
    return !isReady(next_) || (guard_ == HudTouchGuard::Full && !isReady(level_));
}

void SceneFrame::pressedAt(Vec2 point) {
    if (guardBlocks()) return;
    const bool onHud = script().hudAnswers() && pressHud(point);
    if (!onHud && !TouchLock) takeStep(point);
    // script() is asked afresh: if the step just taken has put another leg in place, the new leg
    // hears of this touch.
    script().touchBegan(point);
}

void SceneFrame::onTouchMoved(const Touch& touch) {
    script().touchMoved(fromWorld(touch.location));
}

void SceneFrame::onTouchEnded(const Touch& touch) {
    script().touchEnded(fromWorld(touch.location));
}

// A press of the level button brings its dialog a moment later; a back key in that moment finds
// it on its way, so that one press never becomes two dialogs to answer.
void SceneFrame::backKey() {
    if (!leaveDialogDue_) openLeaveDialog();
}

void SceneFrame::openLeaveDialog() {
    leaveDialogDue_ = false;
    director().pushScene(Ad_Popup::createScene);
}

// A level or Next button that is not Ready counts as a miss, so the press can still become a step.
// The More Games button answers in any state.
bool SceneFrame::pressHud(Vec2 point) {
    if (moreGames_.contains(point)) {
        pressMoreGames();
    } else if (level_.contains(point) && isReady(level_)) {
        pressLevel();
    } else if (next_.contains(point) && isReady(next_)) {
        pressNext();
    } else {
        return false;
    }
    return true;
}

void SceneFrame::pressMoreGames() {
    playSound(kButtonSound);
    moreGames_.run(PressBounce());
    QVLADS::ShowMoreGames();
}

void SceneFrame::pressLevel() {
    playSound(kButtonSound);
    level_.setOpacity(OpacityState::Pressed);
    level_.run(PressBounce());
    leaveDialogDue_ = true;
    // The button stays Pressed for these 0.2 seconds, so a second press cannot queue another
    // dialog; under the full guard the whole scene takes no new touch meanwhile.
    level_.run(
        sequence(wait(0.2), call([this] { openLeaveDialog(); }), fadeTo(0, OpacityState::Ready)));
}

void SceneFrame::pressNext() {
    playSound(kButtonSound);
    // Nothing here brings back Ready, so Next cannot be tapped twice, and a scene with either
    // guard takes no new touch while it is being left.
    next_.setOpacity(OpacityState::Pressed);
    next_.run(sequence(PressBounce(), call(QVLADS::ShowInterstitialAd)));
    script().leaveByNext();
}

}  // namespace brambleden
