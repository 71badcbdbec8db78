// The heroine comes in from the cloister and reads the contest notice.
#pragma once

#include "scenes/story/story_scene.h"

namespace brambleden {

class NoticeBoard : public SceneLeg {
public:
    explicit NoticeBoard(SceneFrame& scene);

private:
    void awaitNotice();
    void readNotice();
    void makeUpHerMind();

    Sprite& cloister_;
    Figure& heroine_;
    Sprite& corridor_;
    Sprite& closeUp_;
    Figure& backView_;
    SpeechBubble& bubble_;
};

}  // namespace brambleden
