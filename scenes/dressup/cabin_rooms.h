// Round two's dress-up rooms: the wardrobe comes only once the cabin's curtains are closed.
#pragma once

#include "scenes/dressup/cabin_scenery.h"
#include "scenes/dressup/dressing.h"

namespace brambleden {

class CabinRoom : public SceneFrame {
protected:
    CabinRoom(SceneId id, Dressing::Setup setup, SceneId show);

    // What the board says, under one veil, between the curtains and the wardrobe.
    virtual Action briefing(ChainBoard& board);
    virtual void timeIsUp() {}

    static Notice twoMinutesNotice() { return {kTwoMinutesLine, "R2BoardSnd19.mp3"}; }
    Dressing& dressing() { return dressing_; }

private:
    void brief();
    void WardrobeReveal();
    void leaveByNext() override { FadeReplace(show_, kNextFade); }

    CabinScenery cabin_;
    Dressing dressing_;
    SceneId show_;
};

class DressUpD2 : public CabinRoom {
public:
    static std::unique_ptr<Scene> createScene() { return Scene::holding<DressUpD2>("DressUpD2"); }
    DressUpD2();
};

class DressUpR2 : public CabinRoom {
public:
    static std::unique_ptr<Scene> createScene() { return Scene::holding<DressUpR2>("DressUpR2"); }
    DressUpR2();
};

}  // namespace brambleden
