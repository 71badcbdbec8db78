/*
 * Finds where the letters of a label stand and whether the baked picture beneath them is pale.
 * Both halves meet in world coordinates, so the corners from cornersOfLetters can go straight into
 * isPaleAtAll.
 */
#include "tests/support/paper.h"

#include <algorithm>

#include "engine/assets.h"
#include "engine/files.h"
#include "engine/ports/fonts.h"

namespace brambleden {

std::vector<Vec2> cornersOfLetters(const Label& label, const std::string& fontFile, double low,
                                   double high) {
    const double em = label.layout().fontSize;
    Font& font = *assets().font(fontFile);
    std::vector<Vec2> corners;
    for (const TextLayout::Letter& letter : label.layout().letters) {
        // Advances are in ems like `low` and `high`: at size 20, an advance of 0.5 puts the right
        // corners 10 to the right of the pen.
        for (const double x : {0.0, font.advance(letter.code)}) {
            for (const double y : {low, high}) {
                corners.push_back(label.toWorld(letter.pen + Vec2{x, y} * em));
            }
        }
    }
    return corners;
}

// The picture is decoded once, but the sprite is kept by reference and asked for its place at each
// call, so it must outlive the Paper.
Paper::Paper(const Sprite& sprite, int palest)
    : sprite_(sprite),
      picture_(*decodePng(*files().readResource(sprite.picture()))),
      palest_(palest) {}

bool Paper::isPaleAt(Vec2 world) const {
    const Vec2 pixel = sprite_.fromWorld(world);
    // The margin of one pixel also keeps the flipped row in range: in a picture 100 high, y = 1
    // reads row 99. Rows count from the top and y from the bottom.
    if (!Rect{1, 1, picture_.width - 2.0, picture_.height - 2.0}.contains(pixel)) return false;
    const Bitmap::Pixel colour = picture_.at(pixel.x, picture_.height - pixel.y);
    return colour.r + colour.g + colour.b > 3 * palest_;
}

bool Paper::isPaleAtAll(const std::vector<Vec2>& world) const {
    return std::ranges::all_of(world, [&](Vec2 point) { return isPaleAt(point); });
}

}  // namespace brambleden
