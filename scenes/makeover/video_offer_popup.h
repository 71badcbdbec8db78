// The popup that offers a locked makeup item in return for watching a video.
#pragma once

#include "engine/graph/sprite.h"

namespace brambleden {

class VideoOfferPopup : public Sprite {
public:
    enum class Answer { None, Yes, No };

    VideoOfferPopup();

    void open();
    bool isClosed() const { return state_ == State::Closed; }
    // Takes a touch at a point of the scene. On a button of the open popup, it closes it.
    Answer press(Vec2 point);

private:
    enum class State { Closed, Moving, Open };

    void closeBy(Sprite& button);

    Sprite& yes_;
    Sprite& no_;
    State state_ = State::Closed;
};

}  // namespace brambleden
