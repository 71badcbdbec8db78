// A window on a larger area, which the player drags and flings.
#pragma once

#include "engine/graph/node.h"

namespace brambleden {

// Its position is its lower-left corner. It starts at the top left of its content, and moves
// along whichever axes the content is larger than the view.
class ScrollView : public Node {
public:
    enum class Edge { Left, Right, Top, Bottom };

    ScrollView(Size view, Size content);

    // What scrolls: add the view's items here.
    Node& content() const { return content_; }

    // Whether it can be dragged. Its buttons answer either way; setEnabled() silences them too.
    void setTouchEnabled(bool enabled) { touchEnabled_ = enabled; }

    void jumpTo(Edge edge);
    // Glides there, slowing down towards the end.
    void scrollTo(Edge edge, double seconds);

    std::optional<Rect> clipArea() const override { return Rect{{0, 0}, size()}; }

    // A button inside the view shares its touch through these, and gives it up once it scrolls.
    void beginDrag(const Touch& touch);
    void drag(const Touch& touch);
    void endDrag();
    bool hasScrolledInDrag() const { return drag_ && drag_->scrolling; }

protected:
    void update(double seconds) override;
    TouchReply onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override { drag(touch); }
    void onTouchEnded(const Touch&) override { endDrag(); }

private:
    struct Drag {
        Vec2 fingerStart;
        Vec2 contentStart;
        Vec2 contentLastFrame;
        bool scrolling = false;
    };

    Vec2 clamped(Vec2 contentPosition) const;
    Vec2 positionAt(Edge edge) const;
    void halt();

    Node& content_;
    bool touchEnabled_ = true;
    std::optional<Drag> drag_;
    Vec2 velocity_;
};

}  // namespace brambleden
