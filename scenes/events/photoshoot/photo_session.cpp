#include "scenes/events/photoshoot/photo_session.h"

namespace brambleden {
namespace {

struct Hint {
    int tag;
    Vec2 point;
};

constexpr Hint kTintHint{100, {630, 595}};
constexpr Hint kPoseHint{200, {390, 570}};
constexpr Hint kBackdropHint{300, {555, 205}};
constexpr Hint kHints[] = {kTintHint, kPoseHint, kBackdropHint};

constexpr Rect kTintArea{530, 457, 300, 300};
constexpr Rect kPoseArea{300, 155, 200, 700};

constexpr Vec2 kTimerSlide{150, 0};
constexpr double kFlashTime = 0.3;

}  // namespace

PhotoSession::PhotoSession(const ShootPlan& plan)
    : SceneFrame(plan.id, "PhotoBG1.png"),
      plan_(plan),
      camera_(Gen.GetSprite(*this, 0, "UI_CameraBtn.png", {710, 175}, 1)),
      set_(add<PhotoSet>(plan.set)),
      lamps_(*this, plan.ringLight),
      timer_(add<TimerBadge>(nearTop(-70, 880), plan.seconds, 0)),
      veil_(add<BlackVeil>()),
      dressPanel_(*this, set_.heroine(), [this] { return veil_.isDown(); }),
      preview_(add<FramePreview>(plan.preview, [this] { previewClosed(); })),
      flash_(Gen.GetSprite(*this, 1, "Flash.png", {384, 512}, 150, 0)),
      board_(add<ChainBoard>(BoardStyle{.z = 2})) {
    const Callback allLampsOn = [this] { explainRule(); };
    veil_.cover(1, board_.announce(plan.intro), [=, this] { lamps_.begin(0.75, allLampsOn); });
}

void PhotoSession::explainRule() {
    const Action tools = call([this] { bringTools(); });
    const Action rule = board_.announce(plan_.rule);
    veil_.cover(1, plan_.tools == ShootPlan::Tools::WithRule ? sequence(tools, rule) : rule,
                [this] { startShooting(); });
}

void PhotoSession::bringTools() {
    camera_.run(popIn(0.2));
    timer_.run(backOut(moveBy(0.2, kTimerSlide)));
}

void PhotoSession::startShooting() {
    if (plan_.tools == ShootPlan::Tools::AfterRule) bringTools();
    for (const Hint& hint : kHints) Gen.SetScaleInstruction(*this, hint.point, hint.tag, 0);
    phase_ = Phase::Ready;
    AllTouchSetAfter(0.5);
    timer_.start([this] { timeUp(); }, TimerBadge::AtTimeUp::Stays);
    dressPanel_.raiseButtons();
}

// --- Styling the set

// The rest of the backdrop, to its very edges, changes the backdrop; so does she while she poses.
void PhotoSession::stepTouched(Vec2 point) {
    if (!canShoot() || camera_.contains(point)) return;
    if (kTintArea.contains(point)) {
        acceptRestyle(kTintHint.tag);
        set_.nextTint();
        lamps_.tintSpotlight(set_.tint());
    } else if (kPoseArea.contains(point) && !set_.isHoldingPose()) {
        acceptRestyle(kPoseHint.tag);
        set_.PoseCycle();
    } else if (set_.contains(point)) {
        acceptRestyle(kBackdropHint.tag);
        set_.nextBackdrop();
    }
}

void PhotoSession::acceptRestyle(int hintTag) {
    playSound(kTapSound);
    Gen.ClearInstruction(*this, hintTag);
}

// --- Taking a photo. The camera and the preview answer while the scene is locked, too.

void PhotoSession::touchBegan(Vec2 point) {
    if (preview_.isOpen()) {
        preview_.touched(point);
    } else if (canShoot() && camera_.contains(point)) {
        pressCamera();
    }
}

void PhotoSession::pressCamera() {
    playSound(kButtonSound);
    phase_ = Phase::Photo;
    camera_.run(PressBounce());
    scheduleOnce("createScreenshot", 0, [this] { createScreenshot(); });
}

void PhotoSession::createScreenshot() {
    ++photoCount_;
    set_.saveAlbumPhoto(lastPhotoName());
    flash_.setOpacity(250);
    flash_.run(fadeOut(kFlashTime));
    scheduleOnce("setFrame", kFlashTime, [this] { setFrame(); });
    Gen.PlayCompPar(*this, {384, 512}, WithVoice::No);
}

void PhotoSession::setFrame() {
    MusicGate(kCameraSound);
    preview_.open(lastPhotoName(), photoCount_);
    veil_.run(fadeIn(0.3));
}

// The closing tap decides, so the clock can't run out on a finished shoot while the veil fades.
void PhotoSession::previewClosed() {
    Callback then = [this] { phase_ = Phase::Ready; };
    if (succeedsEarly()) {
        endShooting();
        then = [this] { succeed(); };
    }
    veil_.run(sequence(fadeOut(1), call(then)));
}

// --- The end

// The camera rests for the clock's last second, so no photo is still on its way to the preview.
void PhotoSession::timeUp() {
    camera_.run(popOut(0.5));
    timer_.run(backIn(moveBy(0.5, -kTimerSlide)));
    endShooting();
    preview_.dismiss();
    veil_.stopActions();
    succeedsAtTimeUp() ? succeed() : fail();
}

// A hand that was never followed goes too, or it would point at nothing over the board and the
// cover.
void PhotoSession::endShooting() {
    phase_ = Phase::Over;
    timer_.stop();
    for (const Hint& hint : kHints) Gen.ClearInstruction(*this, hint.tag);
}

void PhotoSession::succeed() {
    TouchLock = true;
    veil_.run(sequence(fadeIn(BlackVeil::kFadeTime), board_.announce(plan_.success),
                       call([this] { afterSuccess(); })));
}

void PhotoSession::fail() {
    veil_.cover(0.5, board_.announce(plan_.failure, 5), [this] { FadeReplace(plan_.id); });
}

}  // namespace brambleden
