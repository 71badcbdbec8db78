// The manager explains the contest, and the heroine fills in the entry form on his tablet.
#pragma once

#include "app/kit/black_veil.h"
#include "scenes/story/entry_form.h"
#include "scenes/story/story_scene.h"

namespace brambleden {

class ManagersOffice : public SceneLeg {
public:
    explicit ManagersOffice(SceneFrame& scene);

    void stepTouched(Vec2 point) override;

private:
    void awaitDoorOpened(double delay, Callback then);
    void awaitDoorClosed(double delay, Callback then);

    void comeIn();
    void askAboutContest();
    void awaitTablet();
    void openForm();
    void putFormAway();
    void thankHim();
    void turnToLeave();
    void walkOut();
    void passBehindWall();

    Sprite& corridor_;
    Sprite& room_;
    Figure& heroine_;
    Sprite& door_;
    Sprite& desk_;
    Figure& manager_;
    Figure& backView_;
    SpeechBubble& herBubble_;
    SpeechBubble& hisBubble_;
    BlackVeil& veil_;
    EntryForm& form_;
};

}  // namespace brambleden
