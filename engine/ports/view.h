// The port for the window that the game is shown in.
#pragma once

#include <string>

#include "engine/geometry.h"

namespace brambleden {

// Bits a pixel, and multisampling.
struct SurfaceFormat {
    int red = 0;
    int green = 0;
    int blue = 0;
    int alpha = 0;
    int depth = 0;
    int stencil = 0;
    int samples = 0;
};

class View {
public:
    virtual ~View() = default;
    virtual bool isOpen() const = 0;
    virtual void open(const std::string& title, const SurfaceFormat& format) = 0;
    // In pixels.
    virtual Size frameSize() const = 0;
    // On while a text field has the focus.
    virtual void setTextInput(bool on) = 0;
};

}  // namespace brambleden
