#include "scenes/story/round_two/interview_dress_up.h"

#include "app/kit/coin_bar.h"
#include "app/kit/walk.h"
#include "app/look/look.h"

namespace brambleden {
namespace {

// The shop's categories.
constexpr int kDresses = 2;
constexpr int kSandals = 6;

constexpr CategoryButton kButtons[] = {
    {kDresses, "DressPnlBtn21.png", 235},
    {kSandals, "DressPnlBtn22.png", 435},
};

constexpr TimeUpNotice kTimeUp{.text = "Your preparation time is up, you should go for interview. ",
                               .clip = "R2BoardSnd13.mp3",
                               .afterBlank = false};

}  // namespace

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
    const bool isDress = item.category == kDresses;
    const int entry = isDress ? 1 : 2;
    DRESS_SEL[entry] = item.item;
    if (takeRewardTurn(scene_)) Gen.PlayCompPar(scene_, isDress ? Vec2{390, 560} : Vec2{390, 195});
    manageInterviewSlot(heroine_, entry, item.item);
}

}  // namespace brambleden
