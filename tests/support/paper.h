// A baked picture read pixel by pixel where it stands, for tests that ask whether the player can
// read a text on it, or where its drawn lines are.
#pragma once

#include <string>
#include <vector>

#include "engine/graph/label.h"
#include "engine/graph/sprite.h"
#include "hosts/sdl/bitmap.h"

namespace brambleden {

// The corners of every letter, from `low` to `high` ems above its baseline, in world coordinates.
std::vector<Vec2> cornersOfLetters(const Label& label, const std::string& fontFile, double low,
                                   double high);

class Paper {
public:
    // A point is pale where its red, green and blue come to more than three times `palest`.
    Paper(const Sprite& sprite, int palest);

    // On paper, a page or a field's face, and not on an outline, a glyph or the picture's edge.
    bool isPaleAt(Vec2 world) const;
    bool isPaleAtAll(const std::vector<Vec2>& world) const;

private:
    const Sprite& sprite_;
    Bitmap picture_;
    int palest_;
};

}  // namespace brambleden
