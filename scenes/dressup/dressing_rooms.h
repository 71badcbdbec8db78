// Round one's dressing room, before the dance and before the ramp walk.
#pragma once

#include "scenes/dressup/dressing.h"

namespace brambleden {

class DressingRoom : public SceneFrame {
protected:
    DressingRoom(SceneId id, Dressing::Setup setup, SceneId show);

private:
    void leaveByNext() override { FadeReplace(show_, kNextFade); }

    Dressing dressing_;
    SceneId show_;
};

class DressUpD : public DressingRoom {
public:
    static std::unique_ptr<Scene> createScene() { return Scene::holding<DressUpD>("DressUpD"); }
    DressUpD();
};

class DressUpR : public DressingRoom {
public:
    static std::unique_ptr<Scene> createScene() { return Scene::holding<DressUpR>("DressUpR"); }
    DressUpR();
};

}  // namespace brambleden
