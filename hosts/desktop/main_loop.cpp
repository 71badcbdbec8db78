/*
 * Drives the game until the window closes or the engine stops. Each turn handles all waiting
 * events, ticks the engine by the time since the last turn, presents the frame and sleeps until
 * the next is due. Window events set the flags that run() reads, and the others become touches,
 * keys and text for the engine. While minimised, the loop goes on handling events but makes no
 * frames.
 */
#include "hosts/desktop/main_loop.h"

#include <algorithm>
#include <chrono>
#include <thread>
#include <utility>

#include "engine/director.h"
#include "engine/ports/graphics.h"
#include "hosts/sdl/window.h"

namespace brambleden {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

}  // namespace

void MainLoop::run() {
    Clock::time_point lastFrame = Clock::now();
    Clock::time_point due = lastFrame;
    while (!closed_ && engine_.isRunning()) {
        for (SDL_Event event; SDL_PollEvent(&event);) handle(event);

        const Clock::time_point now = Clock::now();
        // lastFrame moves on even while minimised, so the first tick afterwards doesn't get the
        // whole time away.
        const Seconds elapsed = now - std::exchange(lastFrame, now);
        if (!minimised_) frame(elapsed.count());

        // Not every display holds a frame back until it is ready for the next.
        due += std::chrono::round<Clock::duration>(Seconds(director().frameInterval()));
        // A late frame moves the schedule to the present. With an interval of 16 ms, one that took
        // 50 ms is followed at once by the next, but not by a burst to catch up.
        due = std::max(due, Clock::now());
        std::this_thread::sleep_until(due);
    }
}

void MainLoop::frame(double seconds) {
    engine_.tick(seconds);
    ports().graphics.present(engine_.render());
}

// SDL reports a finger as the mouse.
void MainLoop::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: closed_ = true; break;
        case SDL_WINDOWEVENT: handleWindow(event.window); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: handleButton(event.button); break;
        case SDL_MOUSEMOTION:
            engine_.touchMove(window_.toFrame({event.motion.x, event.motion.y}));
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: handleKey(event.key); break;
        case SDL_TEXTINPUT: engine_.typeText(event.text.text); break;
    }
}

void MainLoop::handleWindow(const SDL_WindowEvent& event) {
    if (event.event == SDL_WINDOWEVENT_MINIMIZED) {
        minimised_ = true;
        application_.didEnterBackground();
    } else if (event.event == SDL_WINDOWEVENT_RESTORED ||
               event.event == SDL_WINDOWEVENT_MAXIMIZED) {
        minimised_ = false;
        application_.willEnterForeground();
    }
}

// The editing keys act as they go down, so that holding Backspace goes on erasing.
void MainLoop::handleKey(const SDL_KeyboardEvent& event) {
    const SDL_Keycode key = event.keysym.sym;
    if (event.state == SDL_RELEASED) {
        // Back acts on release, so holding the key down doesn't repeat it.
        if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) engine_.keyReleased(Key::Back);
    } else if (key == SDLK_BACKSPACE) {
        engine_.keyReleased(Key::Backspace);
    } else if (key == SDLK_RETURN || key == SDLK_KP_ENTER) {
        engine_.keyReleased(Key::Enter);
    }
}

void MainLoop::handleButton(const SDL_MouseButtonEvent& event) {
    if (event.button != SDL_BUTTON_LEFT) return;
    // A release goes through wherever it happens, so a drag that ends outside the frame still ends
    // its touch.
    if (event.state == SDL_RELEASED) return engine_.touchUp();
    const Vec2 pixel = window_.toFrame({event.x, event.y});
    if (Rect({0, 0}, window_.frameSize()).contains(pixel)) engine_.touchDown(pixel);
}

}  // namespace brambleden
