/*
 * Edits a line of text and shows it through a clipped label with a blinking caret. The letters are
 * held as whole characters and become UTF-8 again only for the label and for callers. A touch
 * gives the focus, and typed text and keys change the letters. Each change of the text or
 * placeholder ends in refresh(), which lays out label and caret together, while update() runs the
 * blink.
 */
#include "engine/widgets/text_field.h"

#include <algorithm>
#include <cmath>

namespace brambleden {
namespace {

constexpr double kMargin = 20;
constexpr double kCaretWidth = 2;
constexpr double kCaretPeriod = 1;
constexpr Color kPlaceholderGrey{150, 150, 150};

double fontSizeFor(Size box) {
    return std::min(box.height * 0.75, 24.0);
}

}  // namespace

TextField::TextField(Size size)
    : window_(add<ClipNode>(Rect{kMargin, 0, size.width - 2 * kMargin, size.height})),
      label_(window_.add<Label>("", kSystemFont, fontSizeFor(size))),
      caret_(window_.add<ColorLayer>(kBlack, Size{kCaretWidth, fontSizeFor(size)})),
      maxLength_(std::u32string::npos) {
    // refresh() reads size(), so the size has to be set before it.
    setSize(size);
    setAnchor({0.5, 0.5});
    label_.setAnchor({0, 0.5});
    caret_.setVisible(false);
    refresh();
    listen();
    enableUpdates();
}

void TextField::setText(const std::string& text) {
    // Neither the input mode nor the maximum length is applied here, only to typed text.
    letters_ = decodeUtf8(text);
    refresh();
}

void TextField::setPlaceholder(const std::string& placeholder) {
    placeholder_ = placeholder;
    refresh();
}

// A text longer than the box slides out to the left, so that the caret stays in view.
void TextField::refresh() {
    label_.setText(letters_.empty() ? placeholder_ : text());
    label_.setTint(letters_.empty() ? kPlaceholderGrey : kBlack);

    // The typed text is measured even while the placeholder shows, so the placeholder's length
    // doesn't move the caret.
    const double width = label_.widthOf(text());
    // In a box 300 wide, a text of 100 ends at 120 and starts at 20. One of 400 ends at 278 and
    // starts at -122.
    const double end = std::min(kMargin + width, size().width - kMargin - kCaretWidth);
    label_.setPosition({end - width, size().height / 2});
    caret_.setPosition({end, (size().height - caret_.size().height) / 2});
    caretClock_ = 0;
}

void TextField::update(double seconds) {
    if (!isEnabled() || !isVisible()) setFocus(false);
    // The clock wraps within one period: 0.9 and 0.3 more give 0.2, which is in the visible half.
    caretClock_ = std::fmod(caretClock_ + seconds, kCaretPeriod);
    caret_.setVisible(hasFocus() && caretClock_ < kCaretPeriod / 2);
}

TouchReply TextField::onTouchBegan(const Touch& touch) {
    if (!isTouchableAt(touch.location)) return TouchReply::Ignore;
    setFocus(true);
    caretClock_ = 0;
    return TouchReply::Swallow;
}

void TextField::onKeyReleased(Key key) {
    if (!hasFocus()) return;
    switch (key) {
        case Key::Backspace:
            if (!letters_.empty()) letters_.pop_back();
            return refresh();
        case Key::Enter: return setFocus(false);
        // The leave dialog covers the form for a moment; typing comes back here after it.
        case Key::Back: return;
    }
}

void TextField::onText(std::string_view utf8) {
    for (const char32_t letter : decodeUtf8(utf8)) {
        if (accepts(letter) && letters_.size() < maxLength_) letters_ += letter;
    }
    refresh();
}

bool TextField::accepts(char32_t letter) const {
    const bool isControl = letter < ' ' || (letter >= 0x7F && letter < 0xA0);
    switch (mode_) {
        case InputMode::Numeric: return letter >= '0' && letter <= '9';
        case InputMode::EmailAddress: return !isControl && letter != ' ';
        default: return !isControl;
    }
}

}  // namespace brambleden
