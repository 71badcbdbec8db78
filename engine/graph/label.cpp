/*
 * Lays text out in the label's own units and paints it with glyphs made for the size on the
 * target. Setters that affect the places of letters run layOut(), which also sets the node's size.
 * draw() picks a glyph size from the transform and scales the glyphs back to the layout, so a
 * change of window size needs no new layout.
 */
#include "engine/graph/label.h"

#include <algorithm>
#include <cmath>

#include "engine/assets.h"
#include "engine/graph/canvas.h"
#include "engine/ports/fonts.h"

namespace brambleden {
namespace {

// Bold letters are wider than the font says, and would run together.
constexpr double kBoldSpacing = 0.05;

// Letters are painted at the next size up on a ladder of four rungs an octave, so that a label
// that is growing or shrinking does not ask for new ones in every frame.
int paintedSize(double pixels) {
    constexpr double kRungs = 4;
    // Sizes 20 and 22 both land on rung 18, which is 2^4.5 = 22.6, painted at 23. Beyond 256 the
    // glyphs are stretched.
    const double rung = std::ceil(std::log2(std::clamp(pixels, 8.0, 256.0)) * kRungs);
    return static_cast<int>(std::ceil(std::exp2(rung / kRungs)));
}

}  // namespace

Label::Label(const std::string& text, const std::string& fontFile, double fontSize)
    : font_(assets().font(fontFile)), style_{.fontSize = fontSize} {
    setAnchor({0.5, 0.5});
    setText(text);
}

void Label::setText(const std::string& text) {
    text_ = text;
    // A new text is shown whole, so a partial reveal has to be asked for after setText.
    reveal(text_.size());
    layOut();
}

void Label::reveal(std::size_t bytes) {
    shownBytes_ = bytes;
    // draw() compares letters, not bytes: the first 3 bytes of "aéb" are 2 letters.
    shownLetters_ = decodeUtf8(shownText()).size();
}

void Label::setBox(Size box) {
    style_.box = box;
    layOut();
}

void Label::setAlignment(Align across, Align down) {
    style_.across = across;
    style_.down = down;
    layOut();
}

void Label::setBold() {
    bold_ = true;
    style_.spacing = kBoldSpacing;
    layOut();
}

void Label::setOutline(Color color, double width) {
    outlineColor_ = color;
    outlineWidth_ = width;
}

double Label::widthOf(const std::string& text) const {
    // Uses the font size that was asked for, even if the box has made the layout shrink.
    return font_ ? textWidth(decodeUtf8(text), *font_, style_.spacing) * style_.fontSize : 0;
}

void Label::layOut() {
    if (font_) layout_ = layOutText(decodeUtf8(text_), *font_, style_);
    setSize(layout_.size);
}

void Label::draw(Canvas& canvas, const Transform& toTarget) {
    // Without a font nothing is ever laid out, so this also keeps drawLetters from using a null
    // font.
    if (layout_.letters.empty()) return;
    // The longer axis decides, so a label stretched one way is still painted large enough.
    const double pixelsPerUnit = std::max(toTarget.xAxis.length(), toTarget.yAxis.length());
    const GlyphStyle body{.pixels = paintedSize(layout_.fontSize * pixelsPerUnit), .bold = bold_};
    if (outlineWidth_ > 0) {
        GlyphStyle outline = body;
        // From label units to painted pixels: width 2 at font size 20, painted at 23, is 2.3 and
        // rounds to 2. A thin outline keeps at least one pixel.
        outline.outline = std::max(1L, std::lround(outlineWidth_ * body.pixels / layout_.fontSize));
        drawLetters(canvas, toTarget, outline, outlineColor_.faded(opacity()));
    }
    // Comes after the outline, so that the letters lie on top of it.
    drawLetters(canvas, toTarget, body, drawColor());
}

void Label::drawLetters(Canvas& canvas, const Transform& toTarget, const GlyphStyle& style,
                        Color color) {
    // Label units per painted pixel, which cancels the rounding up in paintedSize.
    const double unit = layout_.fontSize / style.pixels;
    for (const TextLayout::Letter& letter : layout_.letters) {
        // Stopping here relies on the letters being in the order of their index.
        if (letter.index >= shownLetters_) break;
        const Glyph glyph = font_->glyph(letter.code, style);
        if (!glyph.texture) continue;
        // The offset leads to the glyph's top left, while the quad wants its lower left.
        const Vec2 corner = letter.pen + (glyph.offset - Vec2{0, glyph.area.height}) * unit;
        const Size size{glyph.area.width * unit, glyph.area.height * unit};
        canvas.drawQuad(toTarget, {corner, size}, {glyph.texture, color}, glyph.area);
    }
}

}  // namespace brambleden
