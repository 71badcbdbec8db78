// Packs the letters of one font onto shared pages, so that a line of text is one batch.
#pragma once

#include <deque>

#include "engine/ports/fonts.h"
#include "hosts/sdl/sdl_texture.h"

namespace brambleden {

class GlyphAtlas {
public:
    // `offset` leads from the pen to the bitmap's top left, y up.
    Glyph add(const Bitmap& letter, Vec2 offset);

private:
    class Page : public SdlTexture {
    public:
        Page();
        Size size() const override { return {bitmap_.width, bitmap_.height}; }
        Upload uploadedTo(SDL_Renderer* renderer, double shrink) const override;
        void paste(const Bitmap& letter, const Rect& part, int left, int top);

    private:
        Bitmap bitmap_;
        mutable TextureHandle texture_;
    };

    std::deque<Page> pages_;
    // Letters stand side by side on shelves; this is the free end of the last one.
    int left_ = 0;
    int top_ = 0;
    int shelfHeight_ = 0;
};

}  // namespace brambleden
