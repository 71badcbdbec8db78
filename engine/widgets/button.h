// Things that answer a tap: the image button and the menu item.
#pragma once

#include "engine/graph/layer.h"
#include "engine/graph/sprite.h"

namespace brambleden {

class ScrollView;

// Makes a node answer a touch that begins and ends on it, unless that touch scrolled its list.
template <class Base>
class Tappable : public Base {
public:
    template <class... Arguments>
    explicit Tappable(Arguments&&... arguments) : Base(std::forward<Arguments>(arguments)...) {
        this->listen();
    }

    void onTap(Callback callback) { onTap_ = std::move(callback); }
    void setTouchEnabled(bool enabled) { touchEnabled_ = enabled; }

protected:
    virtual void showPressed(bool pressed) = 0;

    TouchReply onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

private:
    ScrollView* list() const;
    bool wouldTap(const Touch& touch) const;

    Callback onTap_;
    bool touchEnabled_ = true;
};

extern template class Tappable<Sprite>;
extern template class Tappable<ColorLayer>;

class Button : public Tappable<Sprite> {
public:
    // Without a pressed picture it darkens under the finger.
    explicit Button(const std::string& picture, const std::string& pressedPicture = "");

protected:
    void showPressed(bool pressed) override;

private:
    struct Face {
        std::string name;
        std::shared_ptr<Texture> texture;
    };

    Face normal_;
    Face pressed_;
};

// A coloured row of a menu. Its position is its centre.
class MenuItem : public Tappable<ColorLayer> {
public:
    MenuItem(Size size, Color color, Color pressedColor);

    void setColor(Color color);
    Transform transform() const override { return Node::transform(); }

protected:
    void showPressed(bool pressed) override { setTint(pressed ? pressedColor_ : color_); }

private:
    Color color_;
    Color pressedColor_;
};

}  // namespace brambleden
