/*
 * Brings the game up on a standing engine and keeps animation and sound in step with the app's
 * state. The constructor only registers the scene table. didFinishLaunching() then opens the view,
 * measures it into the layout globals and, last, asks for the first scene, which can rely on those
 * globals.
 */
#include "app/app_delegate.h"

#include <utility>

#include "app/globals.h"
#include "app/qvlads.h"
#include "app/saved.h"
#include "app/sounds.h"
#include "engine/director.h"

namespace brambleden {
namespace {

constexpr int kTallScreenShift = 130;

void fitToView() {
    // Read before setDesignSize(), so that the globals keep the size in pixels.
    WinSize = director().visibleSize();
    ResolutionSize = WinSize;
    Device_Resosultion_Height = static_cast<float>(ResolutionSize.height);
    if (WinSize.width > WinSize.height) director().setDesignSize({1024, 768});
    if (WinSize.width < WinSize.height) director().setDesignSize({768, 1024});

    if (platform().isPhone) {
        BtnPosI5 = kTallScreenShift;
        iPhone5 = true;
        ToolPosI5 = kTallScreenShift;
    }
}

}  // namespace

AppDelegate::AppDelegate(SceneTable scenes) {
    useSceneTable(scenes);
}

AppDelegate::~AppDelegate() {
    // The delegate can be destroyed after the engine, and audio() is then not to be touched.
    if (engineExists()) audio().uncacheAll();
}

bool AppDelegate::didFinishLaunching() {
    if (!ports().view.isOpen()) ports().view.open("Brambleden", surfaceFormat());
    director().setFrameInterval(1.0 / 60);
    fitToView();
    startBackgroundMusic();
    FirstLaunchInit();
    director().runScene([] { return createScene(SceneId::LoadingScreen); });
    return true;
}

void AppDelegate::didEnterBackground() {
    // exchange() stores the new state and returns the old one, so a second call in a row finds
    // true and does nothing.
    if (std::exchange(inBackground_, true)) return;
    director().stopAnimation();
    audio().pauseAll();
}

void AppDelegate::willEnterForeground() {
    if (!std::exchange(inBackground_, false)) return;
    director().startAnimation();
    audio().resumeAll();
}

SurfaceFormat AppDelegate::surfaceFormat() const {
    return {.red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8, .samples = 0};
}

void AppDelegate::GetBannerHeight(Layer& layer) {
    constexpr double kBaseLine = 100;
    const double squash = layer.scaleY();
    if (squash < 0.8 || squash > 0.81) return;
    const double bannerShare = QVLADS::GetBannerHeight() / double{Device_Resosultion_Height};
    // With the anchor on the lower edge, the change of scale moves the top and leaves the foot on
    // the base line.
    layer.setAnchor({0.5, 0});
    layer.setPosition({layer.position().x, kBaseLine});
    // A banner of 50 on a height of 1000 is a share of 0.05: a squash of 0.8 becomes 0.75, which
    // the range test above turns away next time.
    layer.setScale(layer.scaleX(), squash - bannerShare);
}

}  // namespace brambleden
