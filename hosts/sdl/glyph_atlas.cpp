/*
 * Packs painted letters into square pages, left to right on shelves as tall as their tallest
 * letter, and starts a new page when the last has no room below. Each page keeps its pixels and
 * uploads them when it is first drawn after a change.
 */
#include "hosts/sdl/glyph_atlas.h"

#include <algorithm>

namespace brambleden {
namespace {

constexpr int kPageSide = 512;

}  // namespace

GlyphAtlas::Page::Page() : bitmap_(kPageSide, kPageSide) {}

Upload GlyphAtlas::Page::uploadedTo(SDL_Renderer* renderer, double) const {
    if (!texture_) texture_ = upload(renderer, bitmap_);
    return wholly(texture_.get());
}

void GlyphAtlas::Page::paste(const Bitmap& letter, const Rect& part, int left, int top) {
    for (int y = 0; y < part.height; ++y) {
        std::copy_n(&letter.at(part.x, part.y + y), static_cast<int>(part.width),
                    &bitmap_.at(left, top + y));
    }
    texture_.reset();
}

Glyph GlyphAtlas::add(const Bitmap& letter, Vec2 offset) {
    const Rect ink = letter.paintedArea();
    if (ink.size().isEmpty() || std::max(ink.width, ink.height) > kPageSide) return {};

    if (left_ + ink.width > kPageSide) {
        top_ += shelfHeight_;
        left_ = shelfHeight_ = 0;
    }
    if (pages_.empty() || top_ + ink.height > kPageSide) {
        // A deque grows at its end without moving its pages, so the page pointers in earlier
        // glyphs stay valid.
        pages_.emplace_back();
        left_ = top_ = shelfHeight_ = 0;
    }
    pages_.back().paste(letter, ink, left_, top_);
    const Glyph glyph{&pages_.back(), {{left_, top_}, ink.size()}, offset + Vec2{ink.x, -ink.y}};
    left_ += ink.width;
    shelfHeight_ = std::max<int>(shelfHeight_, ink.height);
    return glyph;
}

}  // namespace brambleden
