/*
 * Dresses the heroine for the interview from things already owned, against the clock. The
 * constructor clears the earlier choice and raises the category buttons, then the veil and board
 * announce the time limit, and only after that does the timer start. Each item picked is recorded
 * in DRESS_SEL and then put on the figure.
 */
#include "scenes/story/round_two/interview_dress_up.h"

#include "app/kit/walk.h"
#include "app/look/gestures.h"
#include "app/look/slots.h"
#include "scenes/dressup/own_things.h"

namespace brambleden {
namespace {

constexpr CategoryButton kButtons[] = {
    {kRampDresses, "DressPnlBtn21.png", 235},
    {kRampSandals, "DressPnlBtn22.png", 435},
};

constexpr TimeUpNotice kTimeUp{.text = "Your preparation time is up, you should go for interview. ",
                               .clip = "R2BoardSnd13.mp3",
                               .afterBlank = false};

}  // namespace

// The wardrobe is built before the timer that its `answers` callback reads, so that callback must
// not be called until construction has passed both.
InterviewDressUp::InterviewDressUp(SceneFrame& scene)
    : SceneLeg(scene),
      heroine_(addGirl(scene, kMainGirl, {{335, 140}}, "Idle_eb")),
      wardrobe_(scene, {kRampWardrobe, kButtons, Listing::OwnedItemList},
                {.answers = [this] { return timer_.veil().isDown(); },
                 .onItem = [this](ShopItem item) { tryOn(item); }}),
      timer_(scene, kTimeUp) {
    scene.background().setPicture("DressBG.png");
    for (int entry = 1; entry <= 6; ++entry) DRESS_SEL[entry] = 0;
    playGirlAn(heroine_);
    wardrobe_.raiseButtons();
    timer_.veil().cover(1, timer_.board().announce({kTwoMinutesLine, "R2BoardSnd12.mp3"}),
                        [this] { timer_.start(wardrobe_); });
}

void InterviewDressUp::tryOn(ShopItem item) {
    DRESS_SEL[interviewEntry(item.category)] = item.item;
    tryOnOwned(scene_, heroine_, item.category, item.item);
}

}  // namespace brambleden
