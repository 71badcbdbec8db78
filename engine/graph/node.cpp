/*
 * Keeps a tree of owned nodes in drawing order and carries frames, drawing and hit tests through
 * it. A frame first walks the tree to gather the nodes with something to do and then advances
 * those, so callbacks may rearrange the tree meanwhile. A removed node is parked with its former
 * parent until that parent's next gathering walk, which keeps pointers to it valid until then.
 * Transforms are worked out on request by climbing the parents, so nothing has to be refreshed
 * after a move.
 */
#include "engine/graph/node.h"

#include <algorithm>

#include "engine/graph/canvas.h"

namespace brambleden {

Node::Node() = default;
Node::~Node() = default;

Node& Node::adopt(std::unique_ptr<Node> child) {
    child->parent_ = this;
    // Searching for the upper bound puts the child after its equals: among z values 0, 0, 5 a new
    // 0 becomes the third.
    const auto place = std::ranges::upper_bound(children_, child->z_, {}, &Node::z_);
    return **children_.insert(place, std::move(child));
}

// The child must be one of this node's, since the search result is used unchecked.
std::unique_ptr<Node> Node::release(Node& child) {
    const auto entry = std::ranges::find(children_, &child, &std::unique_ptr<Node>::get);
    std::unique_ptr<Node> released = std::move(*entry);
    children_.erase(entry);
    released->parent_ = nullptr;
    return released;
}

void Node::removeFromParent() {
    if (!parent_) return;
    retire();
    // release() sets parent_ to null, so the parent is held in a reference first.
    Node& parent = *parent_;
    parent.removed_.push_back(parent.release(*this));
}

void Node::retire() {
    agenda_.stopAll();
    // The dispatcher checks listens_ again while it goes through its list, so a node retired
    // meanwhile is passed over.
    updates_ = listens_ = false;
    for (const auto& child : children_) child->retire();
}

Node* Node::childWithTag(int tag) const {
    const auto child = std::ranges::find(children_, tag, &Node::tag_);
    return child == children_.end() ? nullptr : child->get();
}

void Node::setZ(int z) {
    if (z == z_) return;
    z_ = z;
    // z_ is already new here because adopt() sorts by it; release() searches by address, so the
    // order may be briefly wrong.
    if (Node* parent = parent_) parent->adopt(parent->release(*this));
}

void Node::setOpacity(int opacity) {
    opacity_ = std::clamp(opacity, 0, 255);
}

Transform Node::transform() const {
    Transform result = Transform::rotation(rotation_) * Transform::scaling(scale_.x, scale_.y);
    const Vec2 pivot{anchor_.x * size_.width, anchor_.y * size_.height};
    // The anchor point has to land on position_. Size 100 by 40, anchor (0.5, 0.5), scale 2 and
    // position (300, 200) give pivot (50, 20), scaled (100, 40), and origin (200, 160).
    result.origin = position_ - result.direction(pivot);
    return result;
}

Transform Node::worldTransform() const {
    return parent_ ? parent_->worldTransform() * transform() : transform();
}

Vec2 Node::positionIn(const Node& other) const {
    return other.fromWorld(parent_ ? parent_->toWorld(position_) : position_);
}

Rect Node::boundingBox() const {
    return transform()(Rect{{0, 0}, size_});
}

bool Node::contains(Vec2 point) const {
    const Rect box = boundingBox();
    return !box.size().isEmpty() && box.contains(point) && !worldTransform().isCollapsed();
}

bool Node::isTouchableAt(Vec2 world) const {
    for (const Node* node = this; node; node = node->parent_) {
        if (!node->visible_ || !node->enabled_) return false;
    }
    return !size_.isEmpty() && Rect{{0, 0}, size_}.contains(fromWorld(world)) &&
           isUnclippedAt(world);
}

bool Node::isUnclippedAt(Vec2 world) const {
    for (const Node* node = parent_; node; node = node->parent_) {
        const auto area = node->clipArea();
        if (area && !area->contains(node->fromWorld(world))) return false;
    }
    return true;
}

void Node::schedule(std::string_view name, double interval, Callback callback) {
    agenda_.schedule(name, interval, /*repeats=*/true, std::move(callback));
}

void Node::scheduleOnce(std::string_view name, double delay, Callback callback) {
    agenda_.schedule(name, delay, /*repeats=*/false, std::move(callback));
}

void Node::advanceTree(double seconds) {
    // Callbacks rearrange the tree, so the frame works from a list made beforehand.
    std::vector<Node*> busy;
    collectBusy(busy);
    for (Node* node : busy) {
        node->agenda_.advance(*node, seconds);
        // updates_ is read after the agenda has run, because a callback there may have removed
        // this node.
        if (node->updates_) node->update(seconds);
    }
}

void Node::collectBusy(std::vector<Node*>& busy) {
    removed_.clear();
    // beginFrame() stands first so that it is called even for nodes with updates_ set.
    if (agenda_.beginFrame() || updates_) busy.push_back(this);
    for (const auto& child : children_) child->collectBusy(busy);
}

void Node::drawTree(Canvas& canvas, const Transform& toTarget) {
    if (!visible_ || toTarget.isCollapsed()) return;
    const auto area = clipArea();
    if (area) canvas.pushClip(*area, toTarget);

    const auto drawChild = [&](const std::unique_ptr<Node>& child) {
        if (child->visible_) child->drawTree(canvas, toTarget * child->transform());
    };
    const auto firstInFront = std::ranges::lower_bound(children_, 0, {}, &Node::z_);
    std::for_each(children_.begin(), firstInFront, drawChild);
    // Opacity 0 skips only the node's own drawing; its children still appear.
    if (opacity_ > 0) draw(canvas, toTarget);
    std::for_each(firstInFront, children_.end(), drawChild);

    if (area) canvas.popClip();
}

void Node::forEachVisible(const std::function<void(Node&)>& visit) {
    if (!visible_) return;
    // The iterators stay in use during the visits, so `visit` must not add, remove or reorder
    // children.
    auto child = children_.begin();
    for (; child != children_.end() && (*child)->z_ < 0; ++child) (*child)->forEachVisible(visit);
    visit(*this);
    for (; child != children_.end(); ++child) (*child)->forEachVisible(visit);
}

}  // namespace brambleden
