// Philipe, the show's manager, rings the heroine in her living room.
#pragma once

#include "scenes/story/living_room.h"
#include "scenes/story/round_two/prop_drag.h"

namespace brambleden {

// Adds his bubble.
class ManagersCall {
public:
    ManagersCall(SceneFrame& scene, LivingRoom& room);

    // The phone rings until it is dropped on her.
    void ring() { ringing_.start("R2PhnRinging.mp3"); }
    // The drag that answers it. After their greetings the two speak the lines of `news` in turn,
    // he first, and `then` is called when the last bubble has closed.
    PropDrag answerTo(std::vector<Line> news, Callback then);

private:
    void answer();
    void talk();
    void hangUp();

    SceneFrame& scene_;
    LivingRoom& room_;
    SpeechBubble& manager_;
    SoundLoop ringing_;
    std::vector<Line> news_;
    Callback then_;
};

}  // namespace brambleden
