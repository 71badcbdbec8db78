// She walks up to the salon's receptionist, gives her name, and is sent through.
#pragma once

#include "app/kit/scene_frame.h"
#include "app/kit/speech_bubble.h"

namespace brambleden {

class SalonDialogue : public SceneLeg {
public:
    // `booking` is what she says about her appointment, with %s for her first name.
    SalonDialogue(SceneFrame& scene, const char* booking);

private:
    void talk();
    void walkOff();

    std::string booking_;
    Figure& receptionist_;
    Figure& heroine_;
    SpeechBubble& heroineBubble_;
    SpeechBubble& receptionistBubble_;
};

}  // namespace brambleden
