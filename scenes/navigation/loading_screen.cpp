/*
 * Fills a bar for a fixed time and then leaves in one of two ways, chosen by LEVEL_NO. Zero fades
 * to the main screen; any other value shows an interstitial ad and dispatches to that level's
 * stage. The bar follows the clock alone and measures no real work.
 */
#include "scenes/navigation/loading_screen.h"

#include "app/kit/motions.h"
#include "app/qvlads.h"
#include "app/saved.h"
#include "app/scene_id.h"
#include "app/stage_dispatch.h"
#include "app/toolkit.h"

namespace brambleden {
namespace {

constexpr double kLoadingTime = 4;

}  // namespace

LoadingScreen::LoadingScreen() {
    Gen.GetSprite(*this, 1, "LoadingBG.png", {384, 512});
    Gen.GetSprite(*this, 1, "LoadingTitle.png", {384, 650}).run(swing(1, 5));

    Progress& bar = Gen.GetHorizontalProgress(*this, 1, "LoadingProB.png", "LoadingProF.png",
                                              nearBottom(384, 155));
    // The share is scaled to percent, so 0.25 sets 25. The lambda refers to the bar that runs it.
    bar.run(tween(kLoadingTime, [&bar](double share) { bar.setPercentage(100 * share); }));

    const bool inRound = LEVEL_NO != 0;
    Gen.GetSprite(*this, 1, inRound ? "LoadingTxt2.png" : "LoadingTxt1.png", nearBottom(520, 90));
    addDots();

    if (inRound) {
        scheduleOnce("ReplaceScreen", kLoadingTime, ReplaceScreen);
    } else {
        run(sequence(wait(kLoadingTime), call([] { FadeReplace(SceneId::MainScreen); })));
    }
}

// The three dots appear one by one and go out together.
void LoadingScreen::addDots() {
    constexpr double kCycle = 1.4;
    for (int i = 0; i < 3; ++i) {
        // Dots appear at 0.5, 0.8 and 1.1 seconds; equal cycles of 1.4 keep them in step.
        const double appears = 0.5 + 0.3 * i;
        Gen.GetSprite(*this, 1, "LoadingDot.png", nearBottom(650 + 15 * i, 80))
            .run(forever(wait(appears), show(), wait(kCycle - appears), hide()));
    }
}

void LoadingScreen::ReplaceScreen() {
    QVLADS::ShowInterstitialAd();
    StageDispatch(LEVEL_NO, RoundStage(LEVEL_NO));
}

}  // namespace brambleden
