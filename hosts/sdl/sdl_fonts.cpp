#include "hosts/sdl/sdl_fonts.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "hosts/sdl/glyph_atlas.h"

namespace brambleden {
namespace {

using FontHandle = Handle<TTF_Font, TTF_CloseFont>;

// SDL_ttf measures in whole pixels, so it measures a huge font.
constexpr double kRulerSize = 1000;
// What a bold letter gains on each side, in ems.
constexpr double kBoldGain = 0.014;

FontHandle openFont(const std::string& path) {
    FontHandle font(TTF_OpenFont(path.c_str(), kRulerSize));
    if (font) TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
    return font;
}

// How much of a pixel the letter covers, from 0 to 255.
int coverageAt(const SDL_Surface& letter, int x, int y) {
    if (x < 0 || y < 0 || x >= letter.w || y >= letter.h) return 0;
    return static_cast<const Uint32*>(letter.pixels)[y * letter.pitch / 4 + x] >> 24;
}

bool isDeepInside(const SDL_Surface& letter, int x, int y) {
    return std::min({coverageAt(letter, x - 1, y), coverageAt(letter, x + 1, y),
                     coverageAt(letter, x, y - 1), coverageAt(letter, x, y + 1)}) == 255;
}

// The letter in white, grown by `gain` pixels all round, inside a margin.
Bitmap thicken(const SDL_Surface& letter, double gain, int margin) {
    Bitmap thick(letter.w + 2 * margin, letter.h + 2 * margin);
    for (int y = 0; y < letter.h; ++y) {
        for (int x = 0; x < letter.w; ++x) {
            const int coverage = coverageAt(letter, x, y);
            if (coverage == 0) continue;
            const int reach = isDeepInside(letter, x, y) ? 0 : std::ceil(gain);
            for (int dy = -reach; dy <= reach; ++dy) {
                for (int dx = -reach; dx <= reach; ++dx) {
                    const double spread = coverage + 255 * (gain - std::sqrt(dx * dx + dy * dy));
                    Bitmap::Pixel& pixel = thick.at(x + dx + margin, y + dy + margin);
                    const std::uint8_t level = std::clamp<double>(spread, pixel.a, 255);
                    pixel = {level, level, level, level};
                }
            }
        }
    }
    return thick;
}

}  // namespace

class SdlFont : public Font {
public:
    SdlFont(FontHandle ruler, FontHandle painter)
        : ruler_(std::move(ruler)), painter_(std::move(painter)) {
        glyphs_.reserve(kUsualGlyphs);
    }

    double ascent() const override { return TTF_FontAscent(ruler_.get()) / kRulerSize; }
    double lineHeight() const override { return TTF_FontLineSkip(ruler_.get()) / kRulerSize; }

    double advance(char32_t letter) override {
        int pixels = 0;
        TTF_GlyphMetrics32(ruler_.get(), letter, nullptr, nullptr, nullptr, nullptr, &pixels);
        return pixels / kRulerSize;
    }

    double kerning(char32_t before, char32_t letter) override {
        return TTF_GetFontKerningSizeGlyphs32(ruler_.get(), before, letter) / kRulerSize;
    }

    Glyph glyph(char32_t letter, const GlyphStyle& style) override {
        const Key key{letter, style};
        auto entry = std::ranges::lower_bound(glyphs_, key, {}, &Painted::first);
        if (entry == glyphs_.end() || entry->first != key) {
            const Glyph painted = paint(letter, style);
            entry = glyphs_.insert(entry, {key, painted});
        }
        return entry->second;
    }

    void forgetLetters() {
        glyphs_.clear();
        atlas_ = {};
    }

private:
    Glyph paint(char32_t letter, const GlyphStyle& style) {
        TTF_Font* font = painter_.get();
        TTF_SetFontSize(font, style.pixels);
        const Handle<SDL_Surface, SDL_FreeSurface> surface(
            TTF_RenderGlyph32_Blended(font, letter, {255, 255, 255, 255}));
        if (!surface) return {};

        // The surface is the letter's cell, enlarged where the letter juts out of it.
        int left = 0, top = 0;
        TTF_GlyphMetrics32(font, letter, &left, nullptr, nullptr, &top, nullptr);
        const Vec2 corner{std::min(left, 0), std::max(top, TTF_FontAscent(font))};

        const double gain = style.outline + (style.bold ? kBoldGain * style.pixels : 0);
        const int margin = std::ceil(gain) + 1;
        return atlas_.add(thicken(*surface, gain, margin), corner + Vec2{-margin, margin});
    }

    FontHandle ruler_;
    FontHandle painter_;
    GlyphAtlas atlas_;
    // Even a whole game paints at most some 600 letters in a font, counting each size apart, and a
    // scene far fewer. Room for them from the start spares the list moving, and only the part in
    // use takes up memory.
    static constexpr std::size_t kUsualGlyphs = 1024;

    using Key = std::pair<char32_t, GlyphStyle>;
    using Painted = std::pair<Key, Glyph>;
    // In order, side by side: a letter a block would scatter blocks that outlive every scene
    // among the scenes' own, and keep whole pages of memory for each.
    std::vector<Painted> glyphs_;
};

SdlFonts::SdlFonts() {
    TTF_Init();
}

SdlFonts::~SdlFonts() {
    TTF_Quit();
}

std::shared_ptr<Font> SdlFonts::loadFont(const std::string& path) {
    FontHandle ruler = openFont(path);
    FontHandle painter = openFont(path);
    if (!ruler || !painter) return nullptr;
    auto font = std::make_shared<SdlFont>(std::move(ruler), std::move(painter));
    std::erase_if(fonts_, [](const auto& known) { return known.expired(); });
    fonts_.push_back(font);
    return font;
}

void SdlFonts::forgetLetters() {
    for (const auto& known : fonts_) {
        if (const auto font = known.lock()) font->forgetLetters();
    }
}

}  // namespace brambleden
