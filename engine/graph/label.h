// A node that shows text, in its tint. It is sharp at whatever size the window has.
#pragma once

#include <string>

#include "engine/graph/node.h"
#include "engine/graph/text_layout.h"

namespace brambleden {

struct GlyphStyle;

// Stands in for every font that is asked for by its system name.
inline constexpr char kSystemFont[] = "fonts/arial.ttf";

class Label : public Node {
public:
    Label(const std::string& text, const std::string& fontFile, double fontSize);

    const std::string& text() const { return text_; }
    void setText(const std::string& text);
    // Shows only the first bytes of the text, each letter where it will stand in the whole.
    void reveal(std::size_t bytes);
    std::string shownText() const { return text_.substr(0, shownBytes_); }

    // The text wraps in the box, and shrinks where it would not fit. The anchor refers to the box.
    void setBox(Size box);
    void setAlignment(Align across, Align down = Align::Start);
    void setBold();
    void setOutline(Color color, double width);

    const TextLayout& layout() const { return layout_; }
    // How wide a text would be on one line of this label.
    double widthOf(const std::string& text) const;

protected:
    void draw(Canvas& canvas, const Transform& toTarget) override;

private:
    void layOut();
    void drawLetters(Canvas& canvas, const Transform& toTarget, const GlyphStyle& style,
                     Color color);

    std::string text_;
    std::size_t shownBytes_ = 0;
    std::size_t shownLetters_ = 0;
    std::shared_ptr<Font> font_;
    TextStyle style_;
    TextLayout layout_;
    bool bold_ = false;
    Color outlineColor_;
    double outlineWidth_ = 0;
};

}  // namespace brambleden
