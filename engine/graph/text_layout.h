// Breaks a text into lines and gives every letter its place.
#pragma once

#include <string_view>
#include <vector>

#include "engine/geometry.h"

namespace brambleden {

class Font;

enum class Align { Start, Centre, End };

struct TextStyle {
    double fontSize = 0;
    Size box;  // empty: no wrapping, and the text is as large as it comes
    Align across = Align::Start;
    Align down = Align::Start;
    double spacing = 0;  // extra room between letters, in ems
};

struct TextLayout {
    struct Letter {
        char32_t code;
        std::size_t index;  // in the text
        Vec2 pen;           // on the baseline, from the lower-left corner
    };

    std::vector<Letter> letters;
    double fontSize = 0;  // smaller than asked where the text had to shrink into its box
    Size size;
};

TextLayout layOutText(std::u32string_view text, Font& font, const TextStyle& style);
// The width of a text on one line, in ems.
double textWidth(std::u32string_view text, Font& font, double spacing = 0);

}  // namespace brambleden
