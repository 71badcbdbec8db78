// Two minutes to dress for the interview, from the ramp dresses and sandals that she has bought.
#pragma once

#include "scenes/dressup/prep_timer.h"
#include "scenes/dressup/wardrobe_panel.h"

namespace brambleden {

// Her choice, the InterviewOutfit, is DRESS_SEL[1] for the dress and [2] for the sandals.
class InterviewDressUp : public SceneLeg {
public:
    explicit InterviewDressUp(SceneFrame& scene);

private:
    void tryOn(ShopItem item);

    Figure& heroine_;
    WardrobePanel wardrobe_;
    PrepTimer timer_;
};

}  // namespace brambleden
