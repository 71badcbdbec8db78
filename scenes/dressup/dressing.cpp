/*
 * Ties the wardrobe, the shop, the clock and the coins together around the heroine. A Branch holds
 * all that differs between dance and ramp, so the methods look it up by occasion and hardly branch
 * themselves. A tap in the wardrobe goes to pick(), which either dresses her or opens the shop; a
 * purchase comes back through onBought and unlocks the item in the wardrobe.
 */
#include "scenes/dressup/dressing.h"

#include "app/look/gestures.h"
#include "app/look/look.h"

namespace brambleden {
namespace {

constexpr CategoryButton kDanceButtons[] = {
    {1, "DressPnlBtn21.png", 235},
    {2, "DressPnlBtn22.png", 435},
};
constexpr CategoryButton kRampButtons[] = {
    {1, "DressPnlBtn11.png", 85},  {2, "DressPnlBtn12.png", 205}, {3, "DressPnlBtn13.png", 325},
    {4, "DressPnlBtn14.png", 445}, {5, "DressPnlBtn15.png", 565}, {6, "DressPnlBtn16.png", 685},
};

// Where on the heroine the reward for each category starts.
constexpr Vec2 kDanceRewardPoints[] = {{335, 590}, {335, 205}};
// Indexed by category less one, so the order must follow the category numbers: the sandals,
// category 6, take the sixth point, {335, 215}.
constexpr Vec2 kRampRewardPoints[] = {{415, 575}, {335, 540}, {335, 800},
                                      {335, 800}, {335, 800}, {335, 215}};

struct Branch {
    const char* figure;
    WardrobeLayout wardrobe;
    ShopKind shop;
    std::span<const Vec2> rewardPoints;
    void (*apply)(Figure&, int category, int item);
};

// The branches are static, so the reference stays valid after the call.
const Branch& branchFor(Occasion occasion) {
    static constexpr Branch kDance{kDanceGirl,
                                   {kDanceWardrobe, kDanceButtons},
                                   ShopKind::DanceRoom,
                                   kDanceRewardPoints,
                                   manageDanceSlot};
    static constexpr Branch kRamp{kMainGirl,
                                  {kRampWardrobe, kRampButtons},
                                  ShopKind::RampRoom,
                                  kRampRewardPoints,
                                  manageSlot};
    return occasion == Occasion::Dance ? kDance : kRamp;
}

Figure& addHeroine(SceneFrame& scene, const Branch& branch) {
    // The dance clears entries 1 and 2, the ramp 1 to 6; what the dance leaves alone keeps its
    // value.
    for (const CategoryButton& button : branch.wardrobe.buttons) DRESS_SEL[button.category] = 0;
    Figure& heroine = Gen.GetSkeletonAnimation(scene, 1, branch.figure, {335, 140}, "Idle_eb");
    HideAllSlot(heroine);
    playGirlAn(heroine);
    MakeupCarry(heroine);
    return heroine;
}

}  // namespace

// The two lines that stretch the holds stay unset here; a room that wants them fills them in on
// its copy.
TimeUpNotice timeUpNotice(Occasion occasion) {
    if (occasion == Occasion::Dance) {
        return {"Your preparation time is up, you should go on the dance stage. ", "BoradSnd9.mp3"};
    }
    return {"Your preparation time is up, you should go on the Ramp Walk stage. ",
            "BoradSnd10.mp3"};
}

// The members are built in the order of their declaration, and that order matters. setup_ comes
// first because the others read the occasion from it, not from the parameter it was moved out of.
// The wardrobe is built before timer_, so its `answers` rule must not be called until construction
// is over. The shop comes last, as it needs the timer's veil. The callbacks hold `this`, so the
// object must stay where it was made.
Dressing::Dressing(SceneFrame& scene, Setup setup)
    : setup_(std::move(setup)),
      heroine_(addHeroine(scene, branchFor(setup_.occasion))),
      wardrobe_(scene, branchFor(setup_.occasion).wardrobe,
                {.answers = [this] { return timer_.hasTimeLeft() && timer_.veil().isDown(); },
                 .onItem = [this](ShopItem item) { pick(item); }}),
      timer_(scene, setup_.timeUp, setup_.board),
      coins_(scene.add<CoinBar>(scene)),
      shop_(createShopPop(scene)) {}

ShopPop& Dressing::createShopPop(SceneFrame& scene) {
    ShopOwner owner{.onBought = [this](ShopItem item) {
        coins_.refresh();
        wardrobe_.unlock(item);
    }};
    // The dance rooms' shop stops selling when the time is up; the ramp rooms' goes on.
    if (isForDance()) {
        // The shop's cards want the veil up, whereas the wardrobe's own rule above wants it down.
        // For the ramp both rules stay empty, which ShopPop takes as permission.
        owner.cardsAnswer = [this] { return timer_.hasTimeLeft() && timer_.veil().isUp(); };
        owner.itemsAnswer = [this] { return timer_.hasTimeLeft(); };
    }
    return scene.add<ShopPop>(timer_.veil(), branchFor(setup_.occasion).shop, std::move(owner));
}

// Buying does not dress her: after the purchase the player has to pick the unlocked item again.
void Dressing::pick(ShopItem item) {
    if (isBought(item)) {
        putOn(item);
    } else {
        shop_.open();
    }
}

void Dressing::putOn(ShopItem item) {
    const Branch& branch = branchFor(setup_.occasion);
    // Recorded before onPutOn runs, so that the callback finds the new choice in DRESS_SEL.
    DRESS_SEL[item.category] = item.item;
    if (setup_.onPutOn) setup_.onPutOn(item);
    branch.apply(heroine_, item.category, item.item);
    coins_.CoinReward(branch.rewardPoints[item.category - 1]);
}

}  // namespace brambleden
