#include "scenes/shows/photo_snap.h"

#include "engine/director.h"
#include "engine/graph/snapshot.h"

namespace brambleden {
namespace {

constexpr double kSpinTime = 0.3;
constexpr double kHoldTime = 2;
constexpr double kSlideTime = 0.5;
constexpr double kPreviewTime = kSpinTime + kHoldTime + kSlideTime;

std::string photoName() {
    return format("screenshot%d.png", SNAP);
}

// A tall screen squashes the scene, and would squash the preview once more. So the photo is taken
// in true proportions, a unit of the scene to a pixel: the stage fills it from edge to edge, and
// its rows are those a little below the middle, where the girls stand.
Transform viewfinder() {
    const Vec2 aim = designCentre() - Vec2{0, 62};
    return Transform::shift(director().visibleSize().centre() - aim);
}

void spinInAndSlideOut(Sprite& sprite, Vec2 position) {
    sprite.stopActions();
    sprite.setPosition(position);
    sprite.setScale(0);
    sprite.setRotation(0);
    sprite.run(sequence(together(rotateBy(kSpinTime, 360), popIn(kSpinTime, 0.7)), wait(kHoldTime),
                        backIn(moveBy(kSlideTime, {800, 0}))));
}

}  // namespace

PhotoSnap::PhotoSnap(SceneFrame& scene, BlackVeil& veil, CoinBar& coinBar, BonusIcons& icons,
                     Clutter clutter)
    : scene_(scene),
      veil_(veil),
      coinBar_(coinBar),
      icons_(icons),
      clutter_(std::move(clutter)),
      photo_(Gen.GetSprite(scene, 0, OffscreenPos, 100)),
      frame_(Gen.GetSprite(scene, 0, "Frame.png", {384, -288}, 101)),
      flash_(Gen.GetSprite(scene, 1, "Flash.png", {384, 512}, 150, 0)) {
    const Callback shoot = [this] { createScreenshot(); };
    icons.offer({.takePhoto = [this, shoot] { scheduleOnce("createScreenshot", 0, shoot); },
                 .photoIsUp = [this] { return isUp(); }});
}

bool PhotoSnap::isUp() const {
    return clutter_.iconsFollowBadge ? !clutter_.timerBadge->isVisible() : !veil_.isDown();
}

void PhotoSnap::createScreenshot() {
    icons_.hideAll();
    if (clutter_.timerBadge) clutter_.timerBadge->setVisible(false);

    setControlsVisible(false);
    ++SNAP;
    saveSnapshot(photoName(), scene_, viewfinder());
    setControlsVisible(true);

    flash_.setOpacity(250);
    flash_.run(fadeTo(0.3, 0));
    scheduleOnce("setFrame", 0.5, [this] { setFrame(); });
}

void PhotoSnap::setControlsVisible(bool visible) {
    scene_.setHudVisible(visible);
    coinBar_.setVisible(visible);
    flash_.setVisible(visible);
    for (Node* control : clutter_.controls) control->setVisible(visible);
    visible ? Gen.show_indication(scene_) : Gen.hide_indication(scene_);
}

void PhotoSnap::setFrame() {
    MusicGate(kCameraSound);
    photo_.setPhoto(photoName());
    spinInAndSlideOut(photo_, {384, 537});
    spinInAndSlideOut(frame_, {384, 512});
    veil_.dimForPhoto(kSpinTime + kHoldTime);

    icons_.showAllAfter(kPreviewTime);
    if (clutter_.timerBadge) clutter_.timerBadge->run(sequence(wait(kPreviewTime), show()));
}

}  // namespace brambleden
