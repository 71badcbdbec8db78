/*
 * Runs the real game one frame at a time and looks at it as a player would. Touches go in through
 * the engine in view coordinates, and the queries walk the visible nodes of the shown scene's
 * layer. What the game asks of its ports is collected in `seen`, which outlives each engine, as
 * does the writable folder; that is how a save survives relaunch().
 */
#include "tests/support/game_test.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "app/entry_point.h"
#include "engine/graph/label.h"
#include "engine/skeleton/figure.h"
#include "scenes/scene_table.h"

namespace brambleden {
namespace {

namespace fs = std::filesystem;

std::string makeTemporaryFolder() {
    // mkdtemp replaces the six X's in place, so it needs a writable buffer of our own.
    std::string path = fs::temp_directory_path() / "brambleden-test-XXXXXX";
    return ::mkdtemp(path.data());
}

// The whole box is tested against the screen, but clipping is tested at the centre alone: a node
// that is half clipped counts as seen while its centre shows.
bool canBeSeen(const Node& node) {
    const Transform toWorld = node.worldTransform();
    const Rect screen{{0, 0}, director().visibleSize()};
    return node.opacity() > 0 && !toWorld.isCollapsed() &&
           toWorld(Rect{{0, 0}, node.size()}).intersects(screen) &&
           node.isUnclippedAt(toWorld(node.centre()));
}

// The cast also accepts classes derived from T. The nodes keep the order of the walk, on which
// drawn() and figure() rely.
template <class T>
std::vector<T*> shownIn(Node& layer) {
    std::vector<T*> nodes;
    layer.forEachVisible([&](Node& node) {
        if (auto* match = dynamic_cast<T*>(&node)) nodes.push_back(match);
    });
    return nodes;
}

}  // namespace

void PrintTo(const Vec2& point, std::ostream* out) {
    *out << '(' << point.x << ", " << point.y << ')';
}

GameTest::GameTest() : writableFolder(makeTemporaryFolder()) {
    // What the launch recorded is then forgotten, except the misses, which forget() leaves alone:
    // a resource missing at launch still fails the test.
    relaunch();
    forget();
}

GameTest::~GameTest() {
    EXPECT_THAT(seen.misses, IsEmpty());
    // The engine works in this folder, so it goes first.
    engine.reset();
    fs::remove_all(writableFolder);
}

void GameTest::relaunch(std::uint32_t seed) {
    // The old engine must be gone before the globals are reset and the next one is built;
    // assigning over it would build the new one while the old still lived.
    engine.reset();
    resetGlobals();
    engine = std::make_unique<Engine>(seen.ports(),
                                      Platform{BRAMBLEDEN_RESOURCES, writableFolder, true, seed});
    application = &startApplication(sceneTable());
    application->didFinishLaunching();
}

void GameTest::open(SceneId id, int leg) {
    // Set before the scene is built, because the recorded scene line reads it at that moment.
    RSCENENO = leg;
    director().runScene([id] { return createScene(id); });
    forget();
}

void GameTest::forget() {
    for (auto* record : {&seen.scenes, &seen.sounds, &seen.saves, &seen.hostCalls}) record->clear();
}

void GameTest::play(double seconds) {
    // Rounds to whole frames: 0.25 s is 15 and 0.13 s is 8, while less than half a frame plays
    // nothing.
    for (long frames = std::lround(seconds / kFrame); frames > 0; --frames) engine->tick(kFrame);
}

// The condition is tried before the first frame, so one that already holds returns 0. It is called
// once more for the check after the loop, so it must bear being repeated. At the limit the failure
// is noted, but the test goes on.
double GameTest::playUntil(const std::function<bool()>& condition, double limit) {
    double played = 0;
    for (; !condition() && played < limit; played += kFrame) engine->tick(kFrame);
    EXPECT_TRUE(condition()) << "not within " << limit << " s";
    return played;
}

double GameTest::playUntilDrawn(const std::string& picture, double limit) {
    SCOPED_TRACE("waiting for " + picture);
    return playUntil([&] { return drawn(picture) != nullptr; }, limit);
}

double GameTest::playUntilHeard(const std::string& sound, double limit) {
    SCOPED_TRACE("waiting for " + sound);
    return playUntil([&] { return std::ranges::count(seen.sounds, sound) > 0; }, limit);
}

void GameTest::down(Vec2 point) {
    engine->touchDown(director().worldToView()(layer().toWorld(point)));
    play(kFrame);
}

void GameTest::move(Vec2 point) {
    engine->touchMove(director().worldToView()(layer().toWorld(point)));
    play(kFrame);
}

void GameTest::up() {
    engine->touchUp();
    play(kFrame);
}

void GameTest::tap(Vec2 point) {
    down(point);
    up();
}

void GameTest::drag(Vec2 from, Vec2 to, int moves) {
    down(from);
    // With 10 moves the touch goes on in tenths of the way and ends exactly on `to`; with the
    // touch down and up that is 12 frames.
    for (int i = 1; i <= moves; ++i) move(mix(from, to, double(i) / moves));
    up();
}

void GameTest::tapOn(const std::string& picture) {
    const Sprite* sprite = drawn(picture);
    ASSERT_TRUE(sprite) << picture << " is not drawn";
    tap(layer().fromWorld(sprite->toWorld(sprite->centre())));
}

void GameTest::back() {
    engine->keyReleased(Key::Back);
    play(kFrame);
}

Sprite* GameTest::drawn(const std::string& picture) const {
    Sprite* topmost = nullptr;
    for (Sprite* sprite : shownIn<Sprite>(layer())) {
        // Later nodes lie over earlier ones, so the last match wins.
        if (sprite->picture() == picture && canBeSeen(*sprite)) topmost = sprite;
    }
    return topmost;
}

Figure* GameTest::figure(const std::string& name) const {
    for (Figure* figure : shownIn<Figure>(layer())) {
        if (figure->name() == name) return figure;
    }
    return nullptr;
}

std::optional<Vec2> GameTest::hint() const {
    const Sprite* hand = drawn("Indication.png");
    return hand ? std::optional(hand->positionIn(layer())) : std::nullopt;
}

std::vector<std::string> GameTest::texts() const {
    std::vector<std::string> texts;
    for (const Label* label : shownIn<Label>(layer())) {
        if (canBeSeen(*label) && !label->shownText().empty()) texts.push_back(label->shownText());
    }
    return texts;
}

}  // namespace brambleden
