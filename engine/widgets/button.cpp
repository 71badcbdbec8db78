/*
 * Turns touches into taps while passing the same touch to the enclosing ScrollView, so that one
 * finger can press an item or scroll its list. At each stage wouldTap tells whether lifting the
 * finger now would count as a tap, and showPressed, which the subclasses supply, shows the answer.
 */
#include "engine/widgets/button.h"

#include "engine/assets.h"
#include "engine/widgets/scroll_view.h"

namespace brambleden {

template <class Base>
ScrollView* Tappable<Base>::list() const {
    for (Node* node = this->parent(); node; node = node->parent()) {
        if (auto* view = dynamic_cast<ScrollView*>(node)) return view;
    }
    return nullptr;
}

template <class Base>
bool Tappable<Base>::wouldTap(const Touch& touch) const {
    const bool scrolled = list() && list()->hasScrolledInDrag();
    return touchEnabled_ && !scrolled && this->isTouchableAt(touch.location);
}

template <class Base>
TouchReply Tappable<Base>::onTouchBegan(const Touch& touch) {
    if (!wouldTap(touch)) return TouchReply::Ignore;
    if (ScrollView* view = list()) view->beginDrag(touch);
    showPressed(true);
    return TouchReply::Swallow;
}

template <class Base>
void Tappable<Base>::onTouchMoved(const Touch& touch) {
    // The list moves first, so the touch that starts it scrolling also ends the pressed look on
    // the next line.
    if (ScrollView* view = list()) view->drag(touch);
    showPressed(wouldTap(touch));
}

template <class Base>
void Tappable<Base>::onTouchEnded(const Touch& touch) {
    // This must be asked before onTouchCancelled, since endDrag forgets whether the list has
    // scrolled. The callback runs last, when the drag and the pressed look are over.
    const bool tapped = wouldTap(touch);
    onTouchCancelled(touch);
    if (tapped && onTap_) onTap_();
}

template <class Base>
void Tappable<Base>::onTouchCancelled(const Touch&) {
    if (ScrollView* view = list()) view->endDrag();
    showPressed(false);
}

// The members are defined only in this file, so a new base needs a line here as well as its extern
// one.
template class Tappable<Sprite>;
template class Tappable<ColorLayer>;

Button::Button(const std::string& picture, const std::string& pressedPicture)
    : normal_{picture, assets().picture(picture)} {
    if (!pressedPicture.empty()) pressed_ = {pressedPicture, assets().picture(pressedPicture)};
    setTexture(normal_.name, normal_.texture);
}

void Button::showPressed(bool pressed) {
    constexpr Color kUnderFinger{220, 220, 220};
    if (pressed_.texture) {
        const Face& face = pressed ? pressed_ : normal_;
        setTexture(face.name, face.texture);
    } else {
        setTint(pressed ? kUnderFinger : kWhite);
    }
}

MenuItem::MenuItem(Size size, Color color, Color pressedColor)
    : Tappable(color, size), color_(color), pressedColor_(pressedColor) {}

void MenuItem::setColor(Color color) {
    color_ = color;
    setTint(color);
}

}  // namespace brambleden
