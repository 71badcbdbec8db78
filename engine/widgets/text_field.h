// A one-line box that the player types into. It has no background of its own.
#pragma once

#include "engine/graph/label.h"
#include "engine/graph/layer.h"

namespace brambleden {

// Its position is its centre. A tap gives it the focus, unless it is disabled (setEnabled).
class TextField : public Node {
public:
    enum class InputMode { Any, Numeric, EmailAddress };

    explicit TextField(Size size);

    std::string text() const { return encodeUtf8(letters_); }
    void setText(const std::string& text);
    void setPlaceholder(const std::string& placeholder);
    // In whole characters.
    void setMaxLength(std::size_t length) { maxLength_ = length; }
    void setInputMode(InputMode mode) { mode_ = mode; }

protected:
    void update(double seconds) override;
    TouchReply onTouchBegan(const Touch& touch) override;
    void onKeyReleased(Key key) override;
    void onText(std::string_view utf8) override;

private:
    bool accepts(char32_t letter) const;
    void refresh();

    ClipNode& window_;
    Label& label_;
    ColorLayer& caret_;
    std::u32string letters_;
    std::string placeholder_;
    std::size_t maxLength_;
    InputMode mode_ = InputMode::Any;
    double caretClock_ = 0;
};

}  // namespace brambleden
