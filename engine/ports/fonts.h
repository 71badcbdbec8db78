// The port for text: the host measures and paints single letters, and the engine lays them out.
#pragma once

#include <compare>
#include <memory>
#include <string>

#include "engine/geometry.h"

namespace brambleden {

class Texture;

struct GlyphStyle {
    int pixels = 0;  // the em size
    bool bold = false;
    int outline = 0;  // above 0: the letter's outline, this many pixels wide, in place of its body

    auto operator<=>(const GlyphStyle&) const = default;
};

// A white letter on a texture that lives as long as its font.
struct Glyph {
    const Texture* texture = nullptr;  // none for a blank
    Rect area;                         // in pixels from the texture's top left
    Vec2 offset;  // in pixels, y up, from the pen on the baseline to the area's top left
};

// Measures are in ems: multiply them by the font size.
class Font {
public:
    virtual ~Font() = default;
    virtual double ascent() const = 0;
    virtual double lineHeight() const = 0;
    virtual double advance(char32_t letter) = 0;
    virtual double kerning(char32_t before, char32_t letter) = 0;
    virtual Glyph glyph(char32_t letter, const GlyphStyle& style) = 0;
};

class Fonts {
public:
    virtual ~Fonts() = default;
    // Nothing when the file is absent or broken.
    virtual std::shared_ptr<Font> loadFont(const std::string& path) = 0;
    // Lets go of the letters painted so far, and so of the textures that glyphs lead to: the
    // fonts paint them again as they are asked for. Called between frames, when what is drawn
    // from then on has changed wholly, so that letters no scene draws any more take up no memory.
    virtual void forgetLetters() = 0;
};

}  // namespace brambleden
