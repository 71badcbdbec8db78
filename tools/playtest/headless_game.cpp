/*
 * Runs the game without a screen, on devices of its own, and moves time one frame at a time. The
 * constructor fills in missing options and launches; every relaunch builds a new engine on the
 * same devices, trace and save folder. Frames are counted here, and the count gives both the clock
 * and the time in the trace.
 */
#include "tools/playtest/headless_game.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "app/entry_point.h"
#include "app/globals.h"
#include "engine/director.h"
#include "hosts/sdl/offscreen_view.h"
#include "hosts/sdl/sdl_fonts.h"
#include "hosts/sdl/sdl_graphics.h"
#include "scenes/scene_table.h"
#include "tools/playtest/glance.h"
#include "tools/playtest/temporary_folder.h"

namespace brambleden {
namespace {

constexpr Size kPhone{768, 1280};

// So 12.04 is written as 12 and 12.06 as 12.1.
std::string toTenths(double number) {
    // Adding 0 turns -0 into 0.
    return format("%g", std::round(number * 10) / 10 + 0.0);
}

std::string joined(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& name : names) text += (text.empty() ? "" : ",") + name;
    return text;
}

// Labels and figures are placed by their anchor, sprites by the centre and size of the whole box,
// even where part of it is out of sight.
std::vector<std::string> fieldsOf(const Seen& thing) {
    const std::string x = toTenths(thing.position.x);
    const std::string y = toTenths(thing.position.y);
    if (thing.kind == Seen::Kind::Label) return {"label", x, y, thing.name};
    if (thing.kind == Seen::Kind::Figure) {
        return {"figure", thing.name, x, y, thing.animation, joined(thing.slots)};
    }
    return {"sprite",
            thing.name,
            toTenths(thing.centre().x),
            toTenths(thing.centre().y),
            toTenths(thing.box.width),
            toTenths(thing.box.height)};
}

}  // namespace

// The order of the members matters: view may refer to offscreen, and graphics is built on view.
// The save folder comes first and so outlives the rest.
struct HeadlessGame::Devices {
    explicit Devices(SdlView* window)
        : view(window ? *window : offscreen),
          graphics(view, window ? PngWork::InBackground : PngWork::WhenNeeded) {}

    std::optional<TemporaryFolder> saveFolder;
    OffscreenView offscreen{kPhone};
    SdlView& view;
    SdlGraphics graphics;
    SdlFonts fonts;
};

std::string bakedResourceFolder() {
    return BAKED_RESOURCES;
}

int HeadlessGame::framesIn(double seconds) {
    // Rounds to the nearest frame: 0.1 s is 6 frames, and less than half a frame is none.
    return static_cast<int>(std::lround(seconds * kFramesPerSecond));
}

HeadlessGame::HeadlessGame(const PlaytestOptions& options)
    : options_(options),
      trace_(options.echo, options.bannerHeight),
      devices_(std::make_unique<Devices>(options.window)) {
    if (options_.scenes.empty()) options_.scenes = sceneTable();
    if (options_.saveFolder.empty()) options_.saveFolder = devices_->saveFolder.emplace().path();
    // If that fails, the store says so when it first has something to keep.
    std::error_code ignored;
    std::filesystem::create_directories(options_.saveFolder, ignored);
    relaunch();
}

// Devices is complete only in this file, and its unique_ptr needs that to destroy it. The engine
// is declared last of the two and goes first, while the devices it uses still stand.
HeadlessGame::~HeadlessGame() = default;

// The frame count is left alone, so the clock runs on across a relaunch.
void HeadlessGame::relaunch() {
    // The old engine goes before the globals are reset and the new application starts, so the two
    // games never overlap.
    engine_.reset();
    trace_.stopAll();
    resetGlobals();
    Application& application = startApplication(options_.scenes);
    const Ports ports{devices_->view, devices_->graphics, devices_->fonts, trace_, trace_, trace_};
    // The first launch gets the seed itself and the next one seed + 1, so a whole run can be
    // repeated though its launches differ.
    const Platform platform{.resourceFolder = options_.resourceFolder,
                            .writableFolder = options_.saveFolder,
                            .seed = options_.seed + launches_++};
    engine_ = std::make_unique<Engine>(ports, platform);
    application.didFinishLaunching();
}

bool HeadlessGame::open(std::string_view className) {
    const auto entry = std::ranges::find(options_.scenes, className, &SceneEntry::className);
    if (entry == options_.scenes.end()) return false;
    if (!isRunning()) relaunch();
    // Set before the scene is run, so that what it traces while being built doesn't carry the old
    // time.
    setFrames(0);
    director().runScene(entry->createScene);
    return true;
}

void HeadlessGame::frame() {
    // The clock moves before the tick, so the first frame after open() is traced at 1/60 s.
    setFrames(frames_ + 1);
    engine_->tick(1.0 / kFramesPerSecond);
    if (options_.afterFrame) options_.afterFrame(*engine_);
}

void HeadlessGame::wait(double seconds) {
    for (int left = framesIn(seconds); left > 0; --left) frame();
}

void HeadlessGame::dump() {
    const Glance glance = Glance::take();
    for (const Seen& thing : glance.things()) trace_.write(fieldsOf(thing));
}

bool HeadlessGame::shot(const std::string& path) {
    return devices_->graphics.saveScreen(engine_->render(), path);
}

// Goes from layer to world to view, and needs a scene to be shown.
Vec2 HeadlessGame::toPixel(Vec2 point) const {
    return director().worldToView()(director().shownScene()->layer().toWorld(point));
}

// The one place that changes the count, which keeps the trace's clock in step.
void HeadlessGame::setFrames(long frames) {
    frames_ = frames;
    trace_.setClock(clock());
}

}  // namespace brambleden
