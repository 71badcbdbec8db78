// A texture whose pixels go to the renderer when it is first drawn.
#pragma once

#include <SDL.h>

#include <atomic>
#include <cstdint>

#include "engine/ports/graphics.h"
#include "hosts/sdl/cover_map.h"
#include "hosts/sdl/handles.h"
#include "hosts/sdl/shared_pages.h"

namespace brambleden {

using TextureHandle = Handle<SDL_Texture, SDL_DestroyTexture>;

// The blend mode for colours that are multiplied by their alpha.
SDL_BlendMode premultiplied(Blend blend);
// SDL's software renderer, the last resort, blends straight colours only.
bool blendsPremultiplied(SDL_Renderer* renderer);
// Smoothed when it is drawn larger or smaller; its pixels are left to paint().
TextureHandle smoothTexture(SDL_Renderer* renderer, Size size);
// Puts the bitmap's pixels on the texture, over the area or the whole of it.
bool paint(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect* area,
           const Bitmap& bitmap);
TextureHandle upload(SDL_Renderer* renderer, const Bitmap& bitmap);
// All of a texture of its own.
Upload wholly(SDL_Texture* texture);

class SdlTexture : public Texture {
public:
    // Never the same for two textures, even where one is made in the memory of another.
    std::uint64_t serial() const { return serial_; }
    // For drawing it `shrink` times smaller than it is. No texture when the renderer can't hold it.
    virtual Upload uploadedTo(SDL_Renderer* renderer, double shrink) const = 0;
    virtual Cover coverOver(const Rect& /*part*/) const { return Cover::Partial; }

private:
    static inline std::atomic<std::uint64_t> made_ = 0;
    std::uint64_t serial_ = ++made_;
};

}  // namespace brambleden
