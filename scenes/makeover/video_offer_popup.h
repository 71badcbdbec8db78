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
    // What a touch at that point of the scene means. Only the fully open popup can be answered.
    Answer answerAt(Vec2 point) const;
    void close(Answer answer);

private:
    enum class State { Closed, Moving, Open };

    Sprite& yes_;
    Sprite& no_;
    State state_ = State::Closed;
};

}  // namespace brambleden
