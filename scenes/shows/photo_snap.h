// The photo that a caught camera icon takes of the stage, and its short preview in a frame.
#pragma once

#include "app/kit/black_veil.h"
#include "scenes/shows/bonus_icons.h"

namespace brambleden {

// Making one puts cameras among the show's icons.
class PhotoSnap : public Node {
public:
    // What a show has on screen that does not belong in a photo, besides the HUD and the icons.
    struct Clutter {
        std::vector<Node*> controls;  // back as soon as the photo is taken
        Node* timerBadge = nullptr;   // away until the preview is over
        // Whether new icons hide from the flash on, rather than only while the veil is raised.
        bool iconsFollowBadge = false;
    };

    PhotoSnap(SceneFrame& scene, BlackVeil& veil, CoinBar& coinBar, BonusIcons& icons,
              Clutter clutter);

private:
    void createScreenshot();
    void setFrame();
    void setControlsVisible(bool visible);
    bool isUp() const;

    SceneFrame& scene_;
    BlackVeil& veil_;
    CoinBar& coinBar_;
    BonusIcons& icons_;
    Clutter clutter_;
    Sprite& photo_;
    Sprite& frame_;
    Sprite& flash_;
};

}  // namespace brambleden
