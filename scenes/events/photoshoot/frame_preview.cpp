/*
 * Shows one photo at a time in a frame that is reused for the whole shoot. open fills it and spins
 * it in, and touched then shares, saves or closes. The open_ flag tells the owner when to pass
 * touches here: it turns true when the spin ends and false at the closing tap, before the frame
 * has slid away.
 */
#include "scenes/events/photoshoot/frame_preview.h"

#include "app/kit/motions.h"
#include "app/qvlads.h"
#include "app/sounds.h"

namespace brambleden {
namespace {

constexpr Color kMagenta{255, 0, 255};
constexpr double kSpinTime = 0.3;

// An action on a button is its press bounce still running; a second tap in that time would hand
// the same photo over twice.
bool isBouncing(const Node& button) {
    return button.actionCount() > 0;
}

}  // namespace

FramePreview::FramePreview(const PreviewStyle& style, Callback onClose)
    : Sprite("Frame.png"),
      studio_(Gen.GetSprite(*this, 1, style.studio, centre(), -1)),
      photo_(Gen.GetSprite(*this, 1, centre(), -1)),
      number_(Gen.createLabel(*this, "1", kHandFont, {35, 999}, 75, kMagenta)),
      close_(Gen.GetSprite(*this, 1, "FrameClose.png", {740, 1000})),
      share_(Gen.GetSprite(*this, 1, "FrameShare.png", {500, 85})),
      download_(Gen.GetSprite(*this, 1, "FrameDownload.png", {180, 85})),
      onClose_(std::move(onClose)) {
    setZ(101);
    setScale(0);
    studio_.setScale(1, 0.75);
    number_.setOutline(kBlack, 5);
    number_.setVisible(style.numbered);
}

void FramePreview::open(const std::string& photoName, int number) {
    photoName_ = photoName;
    photo_.setPhoto(photoName);
    number_.setText(format("%i", number));

    // A frame closed a moment ago may still be sliding out, and a finished slide or dismiss has
    // left it off its place. So old actions go first, then position and scale are reset.
    stopActions();
    setPosition({384, 512});
    setScale(0);
    run(sequence(together(rotateBy(kSpinTime, 360), popIn(kSpinTime, 0.7)),
                 call([this] { open_ = true; })));
}

void FramePreview::touched(Vec2 point) {
    // The buttons are children of the frame, so the scene's point is taken back through the
    // frame's position and scale.
    const Vec2 inFrame = transform().inverse()(point);
    if (share_.contains(inFrame) && !isBouncing(share_)) {
        handToHost(share_, QVLADS::ShareImage);
    } else if (close_.contains(inFrame)) {
        close();
    } else if (download_.contains(inFrame) && !isBouncing(download_)) {
        handToHost(download_, QVLADS::SaveImage);
    }
}

void FramePreview::handToHost(Sprite& button, void (*hostCall)(const char* file)) {
    button.run(PressBounce());
    playSound(kTapSound);
    // After a failed write the name may still belong to a photo of an earlier shoot.
    if (photo_.texture()) hostCall(photoName_.c_str());
}

void FramePreview::close() {
    playSound(kTapSound);
    close_.run(PressBounce());
    open_ = false;
    run(sequence(wait(0.5), backOut(moveBy(0.5, {800, 0}))));
    // Called at the tap itself, while the slide of 0.5 + 0.5 seconds is just beginning.
    onClose_();
}

void FramePreview::dismiss() {
    open_ = false;
    // This also cancels a spin under way, whose last action would otherwise set open_ to true
    // again.
    stopActions();
    setPosition(OffscreenPos);
}

}  // namespace brambleden
