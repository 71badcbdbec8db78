/*
 * Checks how the director hands out touches and changes scenes. Listeners write what they receive
 * into one shared list, and the tests compare that list with the order expected. Scenes are passed
 * as factories, so the director decides when, or whether, one is built. The cases centre on the
 * moments when two scenes overlap: a fade, a cover, or two changes in one frame.
 */
#include "tests/support/game_test.h"

namespace brambleden {
namespace {

std::vector<std::string> events;

// Writes down the touches it gets.
class Listener : public Layer {
public:
    explicit Listener(std::string name = "scene", TouchReply reply = TouchReply::Swallow)
        : name_(std::move(name)), reply_(reply) {
        listen();
    }
    Callback whenTouched;

private:
    TouchReply onTouchBegan(const Touch&) override {
        events.push_back(name_ + " began");
        if (whenTouched) whenTouched();
        // The reply is read after the callback, so a listener that removes itself in there must
        // stay alive until this returns.
        return reply_;
    }
    void onTouchMoved(const Touch&) override { events.push_back(name_ + " moved"); }
    void onTouchEnded(const Touch&) override { events.push_back(name_ + " ended"); }

    std::string name_;
    TouchReply reply_;
};

SceneFactory sceneNamed(const char* name) {
    return [name] { return Scene::holding<Listener>(name); };
}

class DirectorTest : public GameTest {
protected:
    // The body runs after the members are initialised, so the list is emptied once the first scene
    // is open and each test starts without entries.
    DirectorTest() { events.clear(); }
    Listener& first = open<Listener>();
};

TEST_F(DirectorTest, TheTopmostListenerIsAskedFirstAndMayRemoveItself) {
    Listener& top = first.add<Listener>("top", TouchReply::Follow);
    top.setZ(1);
    top.whenTouched = [&] { top.removeFromParent(); };
    first.add<Listener>("hidden").setVisible(false);
    first.add<Listener>("middle");
    tap({0, 0});
    // The top layer follows the touch without swallowing it, so the next visible listener is asked
    // too. It has removed itself by then and gets no end. The middle layer swallows the touch, so
    // the scene below hears nothing.
    EXPECT_THAT(events, ElementsAre("top began", "middle began", "middle ended"));
}

TEST_F(DirectorTest, AFrameHasAtMostOneMove) {
    down({0, 0});
    for (int i = 0; i < 5; ++i) engine->touchMove({i, i});
    play(1);
    up();
    EXPECT_THAT(events, ElementsAre("scene began", "scene moved", "scene ended"));
}

TEST_F(DirectorTest, InAFadeBothRunNobodyIsTouchedAndTheOutgoingSceneChangesNothing) {
    bool outgoingRan = false;
    // At 0.7 seconds the fade is still running. All three requests of the outgoing scene must be
    // dropped, including the 7, so RSCENENO stays 1.
    first.run(sequence(wait(0.7), call([&] {
                           outgoingRan = true;
                           director().replaceScene(sceneNamed("Dropped"), 1);
                           director().pushScene(sceneNamed("Dropped"));
                           FadeReplaceToLeg(SceneId::R1Story1, 7);
                       })));
    Node* incoming = nullptr;
    director().replaceScene(
        [&] {
            auto scene = sceneNamed("Second")();
            incoming = &scene->layer();
            incoming->run(moveBy(1, {10, 0}));
            return scene;
        },
        1);

    tap({0, 0});
    EXPECT_EQ(sceneName(), "Test");
    play(1);
    EXPECT_TRUE(outgoingRan);
    EXPECT_THAT(incoming->position(), IsAbout(Vec2{10, 0}));
    EXPECT_THAT(events, IsEmpty());
    EXPECT_THAT(seen.scenes, ElementsAre("Second 1"));
    EXPECT_EQ(RSCENENO, 1);
    tap({0, 0});
    EXPECT_EQ(events.size(), 2u);
}

TEST_F(DirectorTest, ACoveredSceneIsPausedAndItsTouchEndsFirst) {
    first.run(moveBy(1, {60, 0}));
    down({0, 0});
    director().pushScene(sceneNamed("Cover"));
    // The cover ends the touch at once; the later move and lift belong to no one and add nothing
    // to the list.
    EXPECT_THAT(events, ElementsAre("scene began", "scene ended"));
    move({5, 5});
    up();
    play(5);
    EXPECT_EQ(events.size(), 2u);
    // The node covers 60 units in a second, so 1 is a single frame's worth: the five seconds under
    // the cover did not move it.
    EXPECT_NEAR(first.position().x, 1, 1e-6);

    director().popScene();
    play(1);
    EXPECT_NEAR(first.position().x, 60, 1e-6);
}

// Letters cost memory while they are kept and time when they are painted again.
TEST_F(DirectorTest, LettersAreForgottenEachTimeAnotherSceneTakesTheScreenAndOnlyThen) {
    play(1);
    const int before = seen.lettersForgotten;
    director().replaceScene(sceneNamed("Second"), 1);
    play(0.45);
    // The letters go when the fade is half over: not yet at 0.45 of its one second, but by 0.55. A
    // push and a pop each count as a change too, which makes three in all.
    EXPECT_EQ(seen.lettersForgotten, before);
    play(0.1);
    EXPECT_EQ(seen.lettersForgotten, before + 1);
    play(2);
    EXPECT_EQ(seen.lettersForgotten, before + 1);

    director().pushScene(sceneNamed("Cover"));
    play(1);
    director().popScene();
    play(1);
    EXPECT_EQ(seen.lettersForgotten, before + 3);
}

TEST_F(DirectorTest, ASceneThatEndsInTheFrameInWhichItIsCoveredStillEnds) {
    first.run(call([] { director().pushScene(sceneNamed("Cover")); }));
    first.run(call([] { director().replaceScene(sceneNamed("Next"), 0.5); }));
    play(1);
    // Both changes are asked for in the same frame. The replacement wins, and the cover never
    // appears among the scenes.
    EXPECT_THAT(seen.scenes, ElementsAre("Next 1"));
}

}  // namespace
}  // namespace brambleden
