#include "hosts/sdl/offscreen_view.h"

namespace brambleden {

SDL_Renderer* OffscreenView::renderer() {
    if (!video_) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        // Nobody reads events here, so SDL must not turn an interrupt into one.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        video_.emplace(SDL_INIT_VIDEO);
        window_.reset(SDL_CreateWindow("", 0, 0, size_.width, size_.height, SDL_WINDOW_HIDDEN));
        if (window_) renderer_.reset(SDL_CreateRenderer(window_.get(), -1, 0));
    }
    return renderer_.get();
}

}  // namespace brambleden
