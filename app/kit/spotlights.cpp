/*
 * Hangs three lights side by side and starts each after its own random wait, so that they do not
 * swing in step.
 */
#include "app/kit/spotlights.h"

#include "app/kit/motions.h"
#include "app/toolkit.h"
#include "engine/random.h"

namespace brambleden {

Spotlights::Spotlights(Node& stage, int z) {
    for (const int x : {134, 384, 634}) {
        // The new light is not in the list yet, so the numbers run from 1 to 3.
        const std::string picture = format("MSLight%zu.png", lights_.size() + 1);
        lights_.push_back(&Gen.GetSprite(stage, 1, picture, nearTop(x, 1030), z));
        // Held by its top edge, the light swings about its mount.
        lights_.back()->setAnchor({0.5, 1});
    }
}

void Spotlights::startSwinging() const {
    for (Sprite* light : lights_) light->run(sequence(wait(randomReal(0.2, 0.6)), swing(1, 30)));
}

}  // namespace brambleden
