// Her face in the treatment room, with everything that face care takes off it or lays on it.
#pragma once

#include <array>
#include <vector>

#include "app/kit/scene_frame.h"

namespace brambleden {

class SpaFace {
public:
    // The two places where eye masks or cucumber slices go. Each shows once it is laid.
    using Pads = std::array<Sprite*, 2>;

    // Furnishes the room and seats her in it.
    explicit SpaFace(SceneFrame& scene);

    // Those that are still to do.
    const std::vector<Sprite*>& strayHairs() const { return strayHairs_; }
    const std::vector<Sprite*>& ripePimples() const { return ripePimples_; }
    // The cream covers just the skin that the rubbing tools have to touch.
    Rect skin() const { return cream_.boundingBox(); }
    const Pads& eyeMasks() const { return eyeMasks_; }
    const Pads& cucumbers() const { return cucumbers_; }

    // Plucks one hair under the tip, if there is one.
    bool pluck(const Rect& tip);
    // Pops every pimple under the tip.
    void squeeze(const Rect& tip);
    void fadeDarkCircles();
    // One stroke of the brush.
    void spreadCream();
    // The cream sinks in, and takes most of the dirt with it.
    void absorbCream();
    // One stroke of the shower.
    void rinse();

private:
    Sprite& dust_;
    Sprite& darkCircles_;
    std::vector<Sprite*> strayHairs_;
    const std::vector<Sprite*> pimples_;
    std::vector<Sprite*> ripePimples_ = pimples_;
    Sprite& cream_;
    Pads cucumbers_;
    Pads eyeMasks_;
};

}  // namespace brambleden
