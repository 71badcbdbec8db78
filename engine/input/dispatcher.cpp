/*
 * Passes touches, keys and typing to the listening nodes of one scene, topmost first. Each round
 * works from a list gathered beforehand, because handlers may change the tree or the scene. Moves
 * are only noted as they come; the latest is delivered at the next frame or just before the touch
 * ends.
 */
#include "engine/input/dispatcher.h"

#include <algorithm>
#include <utility>

#include "engine/engine.h"
#include "engine/graph/node.h"

namespace brambleden {
namespace {

// The exact reverse of the drawing order: front children from the last, then the node, then those
// of negative z.
void collectTopmostFirst(Node& node, std::vector<Node*>& nodes) {
    auto child = node.children().rbegin();
    const auto end = node.children().rend();
    for (; child != end && (*child)->z() >= 0; ++child) collectTopmostFirst(**child, nodes);
    nodes.push_back(&node);
    for (; child != end; ++child) collectTopmostFirst(**child, nodes);
}

bool isShown(const Node& node) {
    return node.isVisible() && (!node.parent() || isShown(*node.parent()));
}

}  // namespace

std::vector<Node*> Dispatcher::listeners() const {
    std::vector<Node*> nodes;
    if (scene_) collectTopmostFirst(*scene_, nodes);
    std::erase_if(nodes, [](const Node* node) { return !node->listens_; });
    return nodes;
}

void Dispatcher::setScene(Node* scene) {
    // This must come before the switch, since endTouch() looks for followers in the current scene.
    endTouch(&Node::onTouchCancelled);
    scene_ = scene;
    updateTextInput();
}

void Dispatcher::touchDown(Vec2 world) {
    touchUp();
    // Read after touchUp(), whose handlers may themselves change the scene.
    const Node* const scene = scene_;
    const std::vector<Node*> asked = listeners();
    for (Node* node : asked) node->focused_ = false;

    const Touch touch{world};
    touch_ = touch;
    for (Node* node : asked) {
        if (!node->listens_ || !isShown(*node)) continue;
        const TouchReply reply = node->onTouchBegan(touch);
        // setScene() has already cancelled the earlier followers, but this node is marked only
        // after its reply, so it is cancelled here.
        if (scene_ != scene) {
            // The handler has changed the scene, and that is the end of this touch.
            if (reply != TouchReply::Ignore) node->onTouchCancelled(touch);
            break;
        }
        node->followsTouch_ = reply != TouchReply::Ignore;
        if (reply == TouchReply::Swallow) break;
    }
    updateTextInput();
}

void Dispatcher::touchMove(Vec2 world) {
    if (!touch_) return;
    touch_->location = world;
    moved_ = true;
}

void Dispatcher::touchUp() {
    deliverMove();
    endTouch(&Node::onTouchEnded);
}

void Dispatcher::deliverMove() {
    if (!std::exchange(moved_, false)) return;
    for (Node* node : listeners()) {
        // touch_ is checked for each node because a handler may end the touch; the copy keeps its
        // argument intact if so.
        if (touch_ && node->listens_ && node->followsTouch_) node->onTouchMoved(Touch(*touch_));
    }
}

void Dispatcher::endTouch(TouchHandler handler) {
    moved_ = false;
    if (!touch_) return;
    const Touch touch = *touch_;
    // Cleared before the handlers run, so one that changes the scene does not end the same touch
    // twice.
    touch_.reset();
    for (Node* node : listeners()) {
        if (std::exchange(node->followsTouch_, false) && node->listens_) (node->*handler)(touch);
    }
}

void Dispatcher::keyReleased(Key key) {
    const Node* const scene = scene_;
    for (Node* node : listeners()) {
        if (scene_ == scene && node->listens_) node->onKeyReleased(key);
    }
    updateTextInput();
}

void Dispatcher::typeText(std::string_view utf8) {
    for (Node* node : listeners()) {
        if (node->focused_) node->onText(utf8);
    }
}

void Dispatcher::beginFrame() {
    deliverMove();
    // While typing is on, this notices a focused node that has lost its focus or left the tree.
    if (textInput_) updateTextInput();
}

void Dispatcher::updateTextInput() {
    const bool wanted = std::ranges::any_of(listeners(), &Node::focused_);
    if (std::exchange(textInput_, wanted) != wanted) ports().view.setTextInput(wanted);
}

}  // namespace brambleden
