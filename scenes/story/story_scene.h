// The frame that the story scenes of both rounds stand on: an open sky and a guarded HUD.
#pragma once

#include "app/kit/scene_frame.h"
#include "app/kit/speech_bubble.h"

namespace brambleden {

class StoryScene : public SceneFrame {
protected:
    explicit StoryScene(SceneId id) : SceneFrame(id, "S1Clg1BGSky.png", HudTouchGuard::Full) {}
};

// A line that nobody answers. It opens with the same soft pop that closes it.
inline Line musing(const std::string& text, const std::string& clip, double hold = kMonologueHold) {
    return {.text = text, .clip = clip, .hold = hold, .openSound = kZoomOutSound};
}

}  // namespace brambleden
