// The winner's ceremony: the player drags the prizes from a plate onto the heroine, in their order.
#pragma once

#include <vector>

#include "app/kit/scene_frame.h"

namespace brambleden {

// Points are in the scene's coordinates.
class CeremonyPlate : public Sprite {
public:
    // The certificate is always among them.
    struct Prizes {
        bool crown;
        const char* sashPicture;
        int sash;  // the number of its slots
    };

    CeremonyPlate(SceneFrame& scene, Figure& heroine, const Prizes& prizes, Callback finish);

    void enter();
    void showHint() const;

    void pickAt(Vec2 point);
    void dragTo(Vec2 point);
    // A prize that was let go short of its place returns to the plate.
    void moveBack();

private:
    struct Design {
        const char* picture;
        const char* heldPicture;
        Vec2 onPlate;
        int z;
        Vec2 target;
        Vec2 home;
        std::vector<std::string> slots;
    };

    struct Prize {
        Design design;
        Sprite& lying;
        Sprite& held;
    };

    void addPrize(const Design& design);
    void bestow();

    SceneFrame& scene_;
    Figure& heroine_;
    Callback finish_;
    std::vector<Prize> prizes_;
    std::size_t due_ = 0;
    bool dragging_ = false;
};

}  // namespace brambleden
