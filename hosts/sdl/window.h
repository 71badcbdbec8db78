// The game's window on a desktop. The game keeps a phone's shape in it, however it is resized.
#pragma once

#include "hosts/sdl/sdl_view.h"

namespace brambleden {

// Throws std::runtime_error when there is no display, or no window to be had on it.
class Window : public SdlView {
public:
    Window();

    bool isOpen() const override { return renderer_ != nullptr; }
    void open(const std::string& title, const SurfaceFormat& format) override;
    Size frameSize() const override;
    void setTextInput(bool on) override;
    SDL_Renderer* renderer() override { return renderer_.get(); }

    // From where the mouse is to pixels from the top left of the game's frame.
    Vec2 toFrame(Vec2 mouse) const;

private:
    Size pixelSize() const;

    Subsystem video_{SDL_INIT_VIDEO};
    WindowHandle window_;
    RendererHandle renderer_;
};

}  // namespace brambleden
