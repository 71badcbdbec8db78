#include "app/kit/screen.h"

#include "app/app_delegate.h"
#include "app/layout.h"

namespace brambleden {

Screen::Screen(Banner banner) {
    listen();
    TallScreenFit(banner);
}

// Stretching to a tall window would make everything thin; squashing the long axis undoes that and
// brings the margins above and below the design space into view.
void Screen::TallScreenFit(Banner banner) {
    constexpr double kSquash = 0.8;
    if (iPhone5) setScale(isLandscape() ? kSquash : 1, isLandscape() ? 1 : kSquash);
    if (banner == Banner::Ignored) return;

    AppDelegate::GetBannerHeight(*this);
    schedule("banner poll", 1, [this] { AppDelegate::GetBannerHeight(*this); });
}

TouchReply Screen::onTouchBegan(const Touch& touch) {
    pressedAt(fromWorld(touch.location));
    return TouchReply::Swallow;
}

void Screen::onKeyReleased(Key key) {
    if (key == Key::Back) backKey();
}

}  // namespace brambleden
