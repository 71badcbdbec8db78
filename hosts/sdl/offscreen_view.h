// A view that needs no display. It starts a renderer only when something is drawn.
#pragma once

#include <optional>

#include "hosts/sdl/sdl_view.h"

namespace brambleden {

class OffscreenView : public SdlView {
public:
    explicit OffscreenView(Size size) : size_(size) {}

    bool isOpen() const override { return true; }
    void open(const std::string&, const SurfaceFormat&) override {}
    Size frameSize() const override { return size_; }
    void setTextInput(bool) override {}
    SDL_Renderer* renderer() override;

private:
    Size size_;
    std::optional<Subsystem> video_;
    WindowHandle window_;
    RendererHandle renderer_;
};

}  // namespace brambleden
