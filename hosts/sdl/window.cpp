/*
 * Opens an SDL window with a vsynced renderer and works out where the 3 by 5 frame sits in it. The
 * constructor only checks that a real display exists; open() makes the window and the renderer,
 * and the size and mouse methods need both. fitInto() is the one rule for size: open() applies it
 * to the screen, frameSize() to the pixels of the window as it is now, and toFrame() relies on the
 * latter.
 */
#include "hosts/sdl/window.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace brambleden {
namespace {

constexpr Size kShape{3, 5};
// Left free for the title bar.
constexpr int kDecorationHeight = 40;
constexpr Size kSmallest{180, 300};

// The largest whole multiple of the phone's shape that fits.
Size fitInto(Size room) {
    // The tighter side decides. In a room of 1920 by 1040 the width allows 640 and the height 208,
    // so the result is 624 by 1040. The floor of one multiple keeps the size above zero in a room
    // that is too small.
    const double fits = std::min(room.width / kShape.width, room.height / kShape.height);
    const double times = std::max(1.0, std::floor(fits));
    return {kShape.width * times, kShape.height * times};
}

// Where SDL finds no display it falls back on a driver that shows nothing.
bool isBlindFallback() {
    // The driver's name is null until a video driver is initialised, so the constructor asks
    // isRunning() first. A driver named through SDL's hint was asked for and is accepted, even if
    // it shows nothing.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

void request(const SurfaceFormat& format) {
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, format.red);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, format.green);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, format.blue);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, format.alpha);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, format.depth);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, format.stencil);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, format.samples);
}

}  // namespace

Window::Window() {
    if (!video_.isRunning() || isBlindFallback()) {
        throw std::runtime_error("there is no display to open the window on");
    }
}

void Window::open(const std::string& title, const SurfaceFormat& format) {
    // SDL reads these attributes when it makes a window, so they must be set before
    // SDL_CreateWindow.
    request(format);
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");

    // These figures stand if SDL cannot tell the usable bounds.
    SDL_Rect screen{0, 0, 1920, 1080};
    SDL_GetDisplayUsableBounds(0, &screen);
    const Size size = fitInto({screen.w, screen.h - kDecorationHeight});
    // It stays hidden while SDL tries out renderers, each of which may make it anew.
    window_.reset(SDL_CreateWindow(
        title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height,
        SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    // Skipped without a window, so that SDL_GetError() below still tells why the window failed.
    if (window_) renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_PRESENTVSYNC));
    if (!renderer_) throw std::runtime_error(std::string("no window: ") + SDL_GetError());

    SDL_SetWindowMinimumSize(window_.get(), kSmallest.width, kSmallest.height);
    SDL_ShowWindow(window_.get());
    // SDL 2 may start with text input already on, so it is switched off until asked for.
    setTextInput(false);
}

Size Window::pixelSize() const {
    int width = 0, height = 0;
    // In pixels, which on a high-DPI display outnumber the units of SDL_GetWindowSize().
    SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
    return {width, height};
}

Size Window::frameSize() const {
    return fitInto(pixelSize());
}

Vec2 Window::toFrame(Vec2 mouse) const {
    int width = 1;
    SDL_GetWindowSize(window_.get(), &width, nullptr);
    const Size pixels = pixelSize();
    // The mouse comes in window units. With a window 800 by 1000 of 1600 by 2000 pixels, the frame
    // is 1200 by 2000, so (400, 500) becomes (800, 1000) and, less the 200 pixels of left margin,
    // (600, 1000). Left of the frame x is negative.
    return mouse * (pixels.width / width) - (pixels.centre() - frameSize().centre());
}

void Window::setTextInput(bool on) {
    on ? SDL_StartTextInput() : SDL_StopTextInput();
}

}  // namespace brambleden
