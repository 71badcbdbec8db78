/*
 * Builds the round map and sends the player into the chosen round. Scenery and tap areas sit
 * inside the scrolling content, while the two HUD buttons belong to the screen and stay in place.
 * Every button gets its answer through scrollBtnEvent, which drops taps while TouchLock is set.
 * The lock holds during the opening and is set again once the player leaves, so one tap decides
 * where to go.
 */
#include "scenes/navigation/level_screen.h"

#include "app/kit/hud.h"
#include "app/kit/motions.h"
#include "app/kit/opacity_state.h"
#include "app/qvlads.h"
#include "app/saved.h"
#include "app/scene_id.h"
#include "app/stage_dispatch.h"
#include "app/toolkit.h"

namespace brambleden {
namespace {

constexpr Size kWindow{768, 1310};
// Twice the window's height, so the map scrolls over exactly one more window.
constexpr Size kMap{768, 2620};
constexpr int kSceneryZ = 1;

struct Tree {
    const char* picture;
    Vec2 position;
    // The anchor as a fraction of the picture, low on the tree, so that it sways about its foot.
    Vec2 foot;
    double degrees;
    double seconds;
};

constexpr Tree kTrees[] = {
    {"LSTree1.png", {620, 170}, {0.45, 0.2}, 2, 1.0},
    {"LSTree1.png", {675, 775}, {0.45, 0.2}, -2, 1.0},
    {"LSTree1.png", {270, 1725}, {0.45, 0.2}, 3, 1.1},
    {"LSTree2.png", {95, 1595}, {0.4, 0.225}, 6, 1.2},
    {"LSTree2.png", {235, 935}, {0.4, 0.225}, 7, 1.1},
    {"LSTree3.png", {580, 1235}, {0.5, 0.225}, 5, 0.8},
};

// The rounds' tap areas: small buttons, stretched, that lie unseen beneath the map.
struct RoundPlace {
    int round;
    Vec2 position;
    Vec2 scale;
};

constexpr RoundPlace kRoundPlaces[] = {
    {1, {515, 510}, {5, 5}},
    {2, {345, 1330}, {5, 8}},
    {3, {475, 2100}, {5, 6}},
};

}  // namespace

LevelScreen::LevelScreen() : map_(add<ScrollView>(kWindow, kMap)) {
    map_.setPosition(nearBottom(0, 0));
    addLandscape();
    addClouds();
    addHud();
    addRounds();

    // It opens with a glide from the last round down to the first.
    map_.jumpTo(ScrollView::Edge::Top);
    map_.scrollTo(ScrollView::Edge::Bottom, 1);

    RSCENENO = 1;
    // Taps start to count a quarter of a second before the one-second glide is over.
    scheduleOnce("AllTouchSet", 0.75, [this] { AllTouchSet(); });
}

void LevelScreen::addLandscape() {
    Gen.GetSprite(map_.content(), 1, "LSBG.png", kMap.centre(), kSceneryZ);
    for (const Tree& tree : kTrees) {
        Sprite& sprite = Gen.GetSprite(map_.content(), 1, tree.picture, tree.position, kSceneryZ);
        sprite.setAnchor(tree.foot);
        sprite.run(swing(tree.seconds, tree.degrees));
    }
    const char* locks = RoundStage(2) == kLockedRound ? "LSLock1.png" : "LSLock2.png";
    Gen.GetSprite(map_.content(), 1, locks, kMap.centre(), kSceneryZ);
}

void LevelScreen::addClouds() {
    const auto addCloud = [this](Vec2 start, const Action& drift) {
        // After each drift the cloud is put back at its start. The first goes from -330 to 1070
        // and the second from 1100 to -300, so both jump while their centres are beyond the map's
        // 768. The third goes 384, 684, 84 and back to 384, so it has no jump to hide.
        Gen.GetSprite(map_.content(), 1, "LSCloud.png", start, kSceneryZ)
            .run(forever(drift, place(start)));
    };
    addCloud({-330, 680}, moveBy(10, {1400, 0}));
    addCloud({1100, 1530}, moveBy(10, {-1400, 0}));
    addCloud({384, 2400}, sequence(moveBy(4, {300, 0}), moveBy(8, {-600, 0}), moveBy(4, {300, 0})));
}

void LevelScreen::addHud() {
    Button& home = add<Button>(kLevelButton);
    home.setPosition(levelButtonPlace());
    home.setZ(1);
    scrollBtnEvent(home, [this] { goHome(); });

    Button& moreGames = add<Button>(kMoreGamesButton);
    moreGames.setPosition(moreGamesButtonPlace());
    moreGames.setZ(1);
    moreGames.run(moreGamesHop());
    scrollBtnEvent(moreGames, QVLADS::ShowMoreGames);
}

void LevelScreen::addRounds() {
    for (const RoundPlace& place : kRoundPlaces) {
        Button& button = map_.content().add<Button>("CloseSelected.png");
        button.setPosition(place.position);
        button.setScale(place.scale.x, place.scale.y);
        // The opacity is not for the eye, as the button lies under the map. It marks the round as
        // locked, and enterRound reads it back.
        if (RoundStage(place.round) == kLockedRound) button.setOpacity(OpacityState::Locked);
        scrollBtnEvent(button, [this, round = place.round, &button] { enterRound(round, button); });
    }
}

void LevelScreen::scrollBtnEvent(Button& button, Callback answer) {
    // The lock is looked up at each tap, not when the button is set up.
    button.onTap([this, answer = std::move(answer)] {
        if (!TouchLock) answer();
    });
}

void LevelScreen::enterRound(int round, const Button& place) {
    // This has to come before TouchLock is set: a tap on a locked round leaves the screen usable.
    if (place.opacity() == OpacityState::Locked) return;
    TouchLock = true;
    LEVEL_NO = round;
    Gen.PlayCompPar(*this, place.positionIn(*this));

    // A save that names a stage which does not exist starts the round from its beginning.
    if (!isPlayableStage(round, RoundStage(round)) && isPlayableStage(round, 1))
        saveStage(round, 1);
    // Both calls come after the save is corrected, and the stage is read afresh below, so a
    // replaced stage takes effect at once. If the round has no playable stage 1 either, the save
    // is left as it was.
    RoundRestart(round);
    StageDispatch(round, RoundStage(round));
}

void LevelScreen::goHome() {
    TouchLock = true;
    FadeReplace(SceneId::MainScreen);
}

}  // namespace brambleden
