// Dressing from what she has bought, as she does for the interview and in the photo shoots.
#pragma once

#include "app/kit/scene_frame.h"

namespace brambleden {

// The two categories of the shop's ramp tab that are on offer.
inline constexpr int kRampDresses = 2;
inline constexpr int kRampSandals = 6;

// The category's entry of DRESS_SEL in the InterviewOutfit.
constexpr int interviewEntry(int category) {
    return category == kRampDresses ? 1 : 2;
}

// Puts the item on her, with a burst of sparkles at most once a second.
void tryOnOwned(SceneFrame& scene, Figure& heroine, int category, int item);

}  // namespace brambleden
