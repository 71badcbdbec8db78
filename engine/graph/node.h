// A node of the scene graph: it has a place, owns its children, runs actions and may listen to
// input.
#pragma once

#include <optional>
#include <string_view>

#include "engine/actions/actions.h"
#include "engine/actions/agenda.h"
#include "engine/color.h"
#include "engine/geometry.h"
#include "engine/input/input.h"
#include "engine/text.h"

namespace brambleden {

class Canvas;

class Node {
public:
    Node();
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    // --- Family. Children of negative z draw behind the parent; equal z in order of arrival.

    template <class T = Node, class... Arguments>
    T& add(Arguments&&... arguments) {
        return static_cast<T&>(adopt(std::make_unique<T>(std::forward<Arguments>(arguments)...)));
    }
    Node& adopt(std::unique_ptr<Node> child);
    // Safe from inside the node's own action or touch: it lives until the next frame begins.
    void removeFromParent();

    Node* parent() const { return parent_; }
    const std::vector<std::unique_ptr<Node>>& children() const { return children_; }
    Node* childWithTag(int tag) const;
    int z() const { return z_; }
    // A change of z is a new arrival.
    void setZ(int z);
    void setTag(int tag) { tag_ = tag; }

    // --- Place. The position is the anchor's, counted from the parent's lower-left corner.

    Vec2 position() const { return position_; }
    void setPosition(Vec2 position) { position_ = position; }
    Vec2 anchor() const { return anchor_; }
    void setAnchor(Vec2 anchor) { anchor_ = anchor; }
    Size size() const { return size_; }
    void setSize(Size size) { size_ = size; }
    double scaleX() const { return scale_.x; }
    double scaleY() const { return scale_.y; }
    void setScale(double scale) { scale_ = {scale, scale}; }
    void setScale(double x, double y) { scale_ = {x, y}; }
    // In degrees, clockwise.
    double rotation() const { return rotation_; }
    void setRotation(double degrees) { rotation_ = degrees; }

    // --- Look. Visibility passes to the children; opacity and tint do not.

    bool isVisible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }
    int opacity() const { return opacity_; }
    void setOpacity(int opacity);
    Color tint() const { return tint_; }
    void setTint(Color tint) { tint_ = tint; }

    // --- Spaces

    // From this node's own space to its parent's.
    virtual Transform transform() const;
    Transform worldTransform() const;
    Vec2 toWorld(Vec2 own) const { return worldTransform()(own); }
    Vec2 fromWorld(Vec2 world) const { return worldTransform().inverse()(world); }
    // Where this node's anchor lies in another node's space.
    Vec2 positionIn(const Node& other) const;
    // The middle of the node in its own space.
    Vec2 centre() const { return size_.centre(); }
    // In the parent's space, with scale and rotation.
    virtual Rect boundingBox() const;
    // Whether the bounding box holds a point of the parent's space. Never at or under scale 0.
    bool contains(Vec2 point) const;
    // Whether the player could touch this node at a world point: the point is inside it, and the
    // node is not hidden, clipped away there, or inside a disabled node.
    bool isTouchableAt(Vec2 world) const;
    // Whether no clipping node above this one cuts a world point away.
    bool isUnclippedAt(Vec2 world) const;
    // A node that clips shows its children only inside this area of its own space.
    virtual std::optional<Rect> clipArea() const { return std::nullopt; }

    // --- Time. Everything starts with the next frame, and only runs while the scene does.

    void run(Action action) { agenda_.run(std::move(action)); }
    void stopActions() { agenda_.stopActions(); }
    int actionCount() const { return agenda_.actionCount(); }
    // Scheduling a name that is still pending re-times it. An interval of 0 means every frame.
    void schedule(std::string_view name, double interval, Callback callback);
    void scheduleOnce(std::string_view name, double delay, Callback callback);
    void unschedule(std::string_view name) { agenda_.unschedule(name); }

    // --- Input

    // Nothing inside a disabled node is touchable.
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }

    // --- For the director

    // Runs one frame of this node and everything under it.
    void advanceTree(double seconds);
    void drawTree(Canvas& canvas, const Transform& toTarget);
    // Calls `visit` for every node of this tree that is not hidden, in drawing order.
    void forEachVisible(const std::function<void(Node&)>& visit);

protected:
    // Asks for update() every frame.
    void enableUpdates() { updates_ = true; }
    virtual void update(double /*seconds*/) {}
    // `toTarget` takes this node's own space to the canvas.
    virtual void draw(Canvas& /*canvas*/, const Transform& /*toTarget*/) {}
    // The tint with the opacity as its alpha.
    Color drawColor() const { return tint_.faded(opacity_); }

    // Asks for the input below. The topmost listener is asked first, and a hidden one never.
    void listen() { listens_ = true; }
    virtual TouchReply onTouchBegan(const Touch&) { return TouchReply::Ignore; }
    virtual void onTouchMoved(const Touch&) {}
    virtual void onTouchEnded(const Touch&) {}
    // The touch is over because the scene was covered or left, not because the finger lifted.
    virtual void onTouchCancelled(const Touch& touch) { onTouchEnded(touch); }
    virtual void onKeyReleased(Key) {}
    virtual void onText(std::string_view /*utf8*/) {}
    // Whether typing goes to this node. Every new touch takes the focus away first.
    bool hasFocus() const { return focused_; }
    void setFocus(bool focused) { focused_ = focused; }

private:
    friend class Dispatcher;

    std::unique_ptr<Node> release(Node& child);
    void retire();
    void collectBusy(std::vector<Node*>& busy);

    Node* parent_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;  // in drawing order
    std::vector<std::unique_ptr<Node>> removed_;
    Agenda agenda_;
    Vec2 position_;
    Vec2 anchor_;
    Vec2 scale_{1, 1};
    Size size_;
    double rotation_ = 0;
    int z_ = 0;
    int tag_ = 0;
    int opacity_ = 255;
    Color tint_;
    bool visible_ = true;
    bool enabled_ = true;
    bool updates_ = false;
    bool listens_ = false;
    bool followsTouch_ = false;
    bool focused_ = false;
};

}  // namespace brambleden
