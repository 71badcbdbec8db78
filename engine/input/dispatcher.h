// Hands the one pointer, the keys and the typing to the nodes of a scene that listen.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/input/input.h"

namespace brambleden {

class Node;

class Dispatcher {
public:
    // Who gets input from now on; nobody for null. A touch being followed is cancelled first.
    void setScene(Node* scene);

    void touchDown(Vec2 world);
    // Kept until the next frame or the end of the touch: the rubbing games count moves.
    void touchMove(Vec2 world);
    void touchUp();
    void keyReleased(Key key);
    void typeText(std::string_view utf8);

    void beginFrame();

private:
    using TouchHandler = void (Node::*)(const Touch&);

    // Topmost first. Hidden ones are included: a touch that they follow still has to end.
    std::vector<Node*> listeners() const;
    void deliverMove();
    void endTouch(TouchHandler handler);
    void updateTextInput();

    Node* scene_ = nullptr;
    std::optional<Touch> touch_;
    bool moved_ = false;
    bool textInput_ = false;
};

}  // namespace brambleden
