// Draws the engine's lists with SDL's renderer, into the view or into a PNG file.
#pragma once

#include <SDL_render.h>

#include "engine/ports/graphics.h"
#include "hosts/sdl/picture.h"

namespace brambleden {

class SdlView;

class SdlGraphics : public Graphics {
public:
    SdlGraphics(SdlView& view, Decoding decoding) : view_(view), decoding_(decoding) {}

    std::shared_ptr<Texture> loadTexture(const std::string& path) override;
    // A list that is smaller than the view is shown in its middle.
    void present(const DrawList& list) override;
    bool savePng(const DrawList& list, const std::string& path) override;
    // Writes what present() would show.
    bool saveScreen(const DrawList& list, const std::string& path);

private:
    bool save(const DrawList& list, Color background, const std::string& path);
    void draw(SDL_Renderer* renderer, const DrawList& list, Color background);

    SdlView& view_;
    Decoding decoding_;
    std::vector<SDL_Vertex> corners_;
};

}  // namespace brambleden
