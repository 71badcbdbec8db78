// The counter in front of her, on which the nine tools of face care come and go.
#pragma once

#include "scenes/makeover/care_tool.h"

namespace brambleden {

enum class FaceStep {
    Tweezers,
    EyeMasks,
    Remover,
    Cream,
    Cucumbers,
    Shower,
    Towel,
    Steamer,
    Spray
};

class FaceCounter {
public:
    // Everything waits off screen.
    explicit FaceCounter(Node& scene);

    // What lies on the counter for that step. The cream's is its pot.
    Sprite& tray(FaceStep step) const { return *station(step).tray; }
    CareTool& tool(FaceStep step) const { return *station(step).tool; }
    // What the player touches to take the tool: its tray, or the brush itself.
    const Sprite& handle(FaceStep step) const;

    void bringIn(FaceStep step, double delay, WithSound sound);
    void takeAway(FaceStep step, WithSound sound);

    // `portion` counts the eye masks or slices that have been laid already.
    void pickUp(FaceStep step, int portion);
    // The tool glides back, and lies on the counter as it did before.
    void putBack(FaceStep step, int portion, Callback then = {});

private:
    struct Station {
        Sprite* tray;
        CareTool* tool;
        std::vector<Sprite*> portions;  // none where the tool is all there is to the tray
    };

    const Station& station(FaceStep step) const { return stations_[static_cast<int>(step)]; }
    // What is missing from the counter while the tool is in the hand.
    Sprite& gap(FaceStep step, int portion) const;

    std::vector<Station> stations_;
    Sprite* brushShadow_;
};

}  // namespace brambleden
