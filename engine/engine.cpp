/*
 * Builds the game's services as one object and hands them out through free functions. The engine's
 * constructor publishes that object in `current`, which director(), store(), randomInt() and their
 * like read unchecked, so they may be called only while an engine exists. Time and input from the
 * host go on to the director, touch points after a turn from view pixels into world coordinates.
 */
#include "engine/engine.h"

#include <cassert>
#include <random>

#include "engine/assets.h"
#include "engine/audio.h"
#include "engine/director.h"
#include "engine/files.h"
#include "engine/ports/graphics.h"
#include "engine/random.h"
#include "engine/store/store.h"

namespace brambleden {

struct Engine::Services {
    Services(const Ports& plugged, const Platform& setting) : ports(plugged), platform(setting) {}

    // Members are built from the top down and destroyed from the bottom up. The ports and the
    // platform must precede what is built from them, and the director takes its scenes down while
    // the other services still stand.
    Ports ports;
    Platform platform;
    std::mt19937 random{platform.seed ? *platform.seed : std::random_device{}()};
    Files files{platform.resourceFolder, platform.writableFolder};
    Store store{platform.writableFolder, ports.monitor};
    Assets assets;
    Audio audio{ports.audio};
    DrawList screen;
    Director director;
};

namespace {

Engine::Services* current = nullptr;

Vec2 toWorld(Vec2 pixel) {
    return director().worldToView().inverse()(pixel);
}

}  // namespace

Engine::Engine(const Ports& ports, const Platform& platform)
    : services_(std::make_unique<Services>(ports, platform)) {
    assert(!current && "only one engine exists at a time");
    // Set only when the services are complete, so none of their constructors may use the free
    // functions.
    current = services_.get();
}

Engine::~Engine() {
    // Cleared before services_ is destroyed, so engineExists() is already false while the scenes
    // go.
    current = nullptr;
}

void Engine::tick(double seconds) {
    services_->director.tick(seconds);
}

const DrawList& Engine::render() {
    services_->director.render(services_->screen);
    return services_->screen;
}

bool Engine::isRunning() const {
    return !services_->director.hasEnded();
}

void Engine::touchDown(Vec2 pixel) {
    services_->director.input().touchDown(toWorld(pixel));
}

void Engine::touchMove(Vec2 pixel) {
    services_->director.input().touchMove(toWorld(pixel));
}

void Engine::touchUp() {
    services_->director.input().touchUp();
}

void Engine::keyReleased(Key key) {
    services_->director.input().keyReleased(key);
}

void Engine::typeText(std::string_view utf8) {
    services_->director.input().typeText(utf8);
}

bool engineExists() {
    return current != nullptr;
}

const Ports& ports() {
    return current->ports;
}

const Platform& platform() {
    return current->platform;
}

Files& files() {
    return current->files;
}

Store& store() {
    return current->store;
}

Assets& assets() {
    return current->assets;
}

Audio& audio() {
    return current->audio;
}

Director& director() {
    return current->director;
}

int randomInt(int lowest, int highest) {
    // Both ends can come up: randomInt(1, 6) rolls a die. The lowest must not exceed the highest.
    return std::uniform_int_distribution(lowest, highest)(current->random);
}

double randomReal(double lowest, double limit) {
    return std::uniform_real_distribution(lowest, limit)(current->random);
}

}  // namespace brambleden
