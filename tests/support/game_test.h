// The fixture for tests of the game: it runs on the real resources, on its own clock, with
// recording ports and a fresh writable folder.
#pragma once

#include <gmock/gmock.h>

#include "app/globals.h"
#include "app/saved.h"
#include "app/scene_id.h"
#include "engine/director.h"
#include "engine/graph/sprite.h"
#include "engine/store/store.h"
#include "tests/support/recording_ports.h"

namespace brambleden {

class Figure;

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

void PrintTo(const Vec2& point, std::ostream* out);

MATCHER_P(IsAbout, point, "") {
    return (arg - point).length() < 0.01;
}

// Each test starts just after a first launch, with nothing recorded yet, and fails if anything
// was reported missing that it did not take out of `seen.misses`.
class GameTest : public testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60;

    GameTest();
    ~GameTest() override;

    // Ends the run as a kill would, and launches again on the same save.
    void relaunch(std::uint32_t seed = 1);
    // Makes a new scene the only one, at once, and forgets what was recorded.
    void open(SceneId id, int leg = 1);
    // The same for a layer that the test makes up.
    template <class TestLayer = Layer>
    TestLayer& open() {
        director().runScene([] { return Scene::holding<TestLayer>("Test"); });
        forget();
        return static_cast<TestLayer&>(layer());
    }
    void forget();

    void play(double seconds);
    // Plays until the condition holds, and returns how long that took; the test fails at the limit.
    double playUntil(const std::function<bool()>& condition, double limit = 300);
    double playUntilDrawn(const std::string& picture, double limit = 300);
    double playUntilHeard(const std::string& sound, double limit = 300);

    // Points are in the shown scene's layer coordinates. Each event is followed by one frame.
    void down(Vec2 point);
    void move(Vec2 point);
    void up();
    void tap(Vec2 point);
    void drag(Vec2 from, Vec2 to, int moves = 10);
    // Taps the middle of a picture that is drawn.
    void tapOn(const std::string& picture);
    void back();

    Node& layer() const { return director().shownScene()->layer(); }
    const std::string& sceneName() const { return director().shownScene()->className(); }
    // The topmost sprite of that picture that the player can see now, if there is one.
    Sprite* drawn(const std::string& picture) const;
    // The first shown figure of that name, if there is one.
    Figure* figure(const std::string& name) const;
    // Where the hand points, if it is shown.
    std::optional<Vec2> hint() const;
    // The texts that the player can see now, as far as they are typed.
    std::vector<std::string> texts() const;

    RecordingPorts seen;
    std::string writableFolder;
    std::unique_ptr<Engine> engine;
    Application* application = nullptr;
};

}  // namespace brambleden
