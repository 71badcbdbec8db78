// The heroine reads her letter, applies for the show on her laptop, and is asked to an interview.
#pragma once

#include "scenes/story/entry_form.h"
#include "scenes/story/round_two/managers_call.h"
#include "scenes/story/round_two/reading_room.h"

namespace brambleden {

class ApplicationDay : public PropDragLeg {
public:
    explicit ApplicationDay(SceneFrame& scene);

    void stepTouched(Vec2 point) override;
    void leaveByNext() override { FadeReplace(SceneId::Photoshoot, kNextFade); }

private:
    void holdUp(Sprite& closeUp);

    void readLetter();
    void putLetterAway();
    void openLaptop();
    void showSearch();
    void showWebsite();
    void openForm();
    void send();
    void ring();
    void lookForwardToPhotos();

    ReadingRoom room_{scene_, "Idle_eb_latter"};
    ManagersCall call_{scene_, room_};
    Sprite& letter_;
    Sprite& laptop_;
    Sprite& apply_;
    EntryForm& form_;
};

}  // namespace brambleden
