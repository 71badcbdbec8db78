// Small pictures are packed onto shared textures, so that what is drawn from several of them in a
// row, a figure above all, goes to the renderer in one draw. Without a GPU each change of texture
// between draws costs about as much as painting a few thousand pixels.
#pragma once

#include <SDL_render.h>

#include <memory>
#include <optional>

#include "hosts/sdl/bitmap.h"

namespace brambleden {

// Where a picture's pixels lie on a texture.
struct Upload {
    SDL_Texture* texture = nullptr;
    Rect part;   // in the texture's pixels
    Size whole;  // the texture's

    // From a place on the picture, each running from 0 to 1, to the same place on the texture.
    SDL_FPoint at(float u, float v) const {
        if (!texture) return {0, 0};
        return {static_cast<float>((part.x + u * part.width) / whole.width),
                static_cast<float>((part.y + v * part.height) / whole.height)};
    }
};

class SharedPage;

// A picture's place on a shared page. The page lasts while any picture has a place on it.
class PlaceOnPage {
public:
    // Nothing for a picture too large to share, or when the renderer can't hold a page.
    static std::optional<PlaceOnPage> take(SDL_Renderer* renderer, const Bitmap& bitmap);

    PlaceOnPage(PlaceOnPage&& other) noexcept;
    PlaceOnPage& operator=(PlaceOnPage&& other) noexcept;
    ~PlaceOnPage();

    Upload upload() const;

private:
    PlaceOnPage(std::shared_ptr<SharedPage> page, SDL_Rect area)
        : page_(std::move(page)), area_(area) {}

    std::shared_ptr<SharedPage> page_;
    SDL_Rect area_;  // with the frame
};

}  // namespace brambleden
