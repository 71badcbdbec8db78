/*
 * Breaks a text at blanks and line breaks, shrinks the font until the lines fit their box, and
 * then places each letter. Line widths are kept in ems, so they are compared with the box width
 * divided by the font size. Measuring and placing share stepAfter(), and so agree on kerning and
 * spacing.
 */
#include "engine/graph/text_layout.h"

#include <algorithm>
#include <limits>

#include "engine/ports/fonts.h"

namespace brambleden {
namespace {

constexpr double kShrinkStep = 0.97;
constexpr double kSmallestFont = 1;

// A stretch of the text; its width is in ems and leaves out blanks at the end.
struct Line {
    std::size_t begin;
    std::size_t end;
    double width;
};

// Fills each line with as many whole words as fit. A word wider than the limit stands alone.
std::vector<Line> breakLines(std::u32string_view text, Font& font, double spacing, double limit) {
    // There is a line even for an empty text; measure() needs one to find the widest.
    std::vector<Line> lines{{0, 0, 0}};
    for (std::size_t at = 0; at < text.size();) {
        if (text[at] == '\n') lines.push_back({at + 1, at + 1, 0});
        if (text[at] == '\n' || text[at] == ' ') {
            ++at;
            continue;
        }
        const std::size_t wordEnd = std::min(text.find_first_of(U" \n", at), text.size());
        const auto reachingFrom = [&](std::size_t begin) {
            return Line{begin, wordEnd,
                        textWidth(text.substr(begin, wordEnd - begin), font, spacing)};
        };
        const Line longer = reachingFrom(lines.back().begin);
        if (longer.width > limit && lines.back().width > 0) {
            lines.push_back(reachingFrom(at));
        } else {
            lines.back() = longer;
        }
        at = wordEnd;
    }
    return lines;
}

Size measure(const std::vector<Line>& lines, const Font& font, double fontSize) {
    const double widest = std::ranges::max(lines, {}, &Line::width).width;
    return {widest * fontSize, static_cast<double>(lines.size()) * font.lineHeight() * fontSize};
}

double indent(Align align, double spareRoom) {
    switch (align) {
        case Align::Centre: return spareRoom / 2;
        case Align::End: return spareRoom;
        default: return 0;
    }
}

double stepAfter(std::u32string_view text, std::size_t at, Font& font, double spacing) {
    const bool isLast = at + 1 == text.size();
    return font.advance(text[at]) + (isLast ? 0 : font.kerning(text[at], text[at + 1]) + spacing);
}

}  // namespace

double textWidth(std::u32string_view text, Font& font, double spacing) {
    double width = 0;
    for (std::size_t at = 0; at < text.size(); ++at) width += stepAfter(text, at, font, spacing);
    return width;
}

TextLayout layOutText(std::u32string_view text, Font& font, const TextStyle& style) {
    constexpr double kNoLimit = std::numeric_limits<double>::infinity();
    const Size room = style.box.isEmpty() ? Size{kNoLimit, kNoLimit} : style.box;

    double fontSize = style.fontSize;
    std::vector<Line> lines;
    Size used;
    for (;; fontSize *= kShrinkStep) {
        // Lines are broken anew for each size, as a smaller font fits more on a line: 200 units
        // hold 10 ems at size 20 and about 10.3 at 19.4.
        lines = breakLines(text, font, style.spacing, room.width / fontSize);
        used = measure(lines, font, fontSize);
        const bool fits = used.width <= room.width && used.height <= room.height;
        // At the smallest size the text is accepted even if it still sticks out.
        if (fits || fontSize <= kSmallestFont) break;
    }

    TextLayout layout{.fontSize = fontSize, .size = style.box.isEmpty() ? used : style.box};
    // y grows upwards: a centred text 40 high in a box of 100 has its top at 100 - 30 = 70.
    const double top = layout.size.height - indent(style.down, layout.size.height - used.height);
    Vec2 pen{0, top - font.ascent() * fontSize};
    for (const Line& line : lines) {
        pen.x = indent(style.across, layout.size.width - line.width * fontSize);
        for (std::size_t at = line.begin; at < line.end; ++at) {
            layout.letters.push_back({text[at], at, pen});
            // This may add kerning and spacing after a line's last letter, but the pen is set
            // afresh for the next line.
            pen.x += stepAfter(text, at, font, style.spacing) * fontSize;
        }
        pen.y -= font.lineHeight() * fontSize;
    }
    return layout;
}

}  // namespace brambleden
