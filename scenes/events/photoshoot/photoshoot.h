// Round two's photo shoots: the one for her album, and the magazine's, which ends the round.
#pragma once

#include "scenes/events/photoshoot/photo_session.h"

namespace brambleden {

// Ten photos in three minutes, and back to the story.
class Photoshoot : public PhotoSession {
public:
    static std::unique_ptr<Scene> createScene() { return Scene::holding<Photoshoot>("Photoshoot"); }

    Photoshoot();

private:
    bool succeedsEarly() const override;
    void afterSuccess() override;
};

// As many photos as she likes in two minutes. The last one goes on the cover.
class Photoshoot2 : public PhotoSession {
public:
    static std::unique_ptr<Scene> createScene() {
        return Scene::holding<Photoshoot2>("Photoshoot2");
    }

    Photoshoot2();

private:
    bool succeedsAtTimeUp() const override { return photoCount() > 0; }
    void afterSuccess() override;
    void leaveByNext() override { FadeReplace(SceneId::LevelScreen, kNextFade); }
};

}  // namespace brambleden
