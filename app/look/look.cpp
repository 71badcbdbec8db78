#include "app/look/look.h"

#include <utility>

#include "app/globals.h"
#include "engine/random.h"

namespace brambleden {
namespace {

using enum Wearable;

constexpr int kNothing = -1;
// The figure file shows it, and only the swimming event leaves it on.
constexpr int kHairUnderCap = 10;

constexpr Wearable kRampWardrobe[] = {Bracelet, Dress, Earring, Hairstyle, Necklace, Sandal};
// In the order of MAKEUP_SEL, from its entry 1.
constexpr Wearable kMakeup[] = {EyeShade, Blush, Lashes, Lipstick, EyeLens};

// The first entries of DRESS_SEL, outside the ramp branch.
constexpr int kDressEntry = 1;
constexpr int kSandalEntry = 2;

// Shows or hides every slot of one item, in the view that this figure is.
void SlotToggle(Figure& girl, Wearable kind, int item, bool shown) {
    const Facing facing = girl.name() == kBackView ? Facing::Back : Facing::Front;
    for (const std::string& slot : slotsOf(kind, item, facing)) girl.showSlot(slot, shown);
}

// Item 0 stays as it is.
void takeOff(Figure& girl, Wearable kind) {
    for (int item = 1; item <= lastItem(kind); ++item) SlotToggle(girl, kind, item, false);
}

// No props, makeup or jewellery, and her own dress and shoes. Of her hairstyles, those in `hair`
// come off.
void takeOffAll(Figure& girl, std::pair<int, int> hair) {
    for (const std::string_view slot : kPropSlots) girl.hideSlot(slot);
    for (const std::string_view slot : kYogaOutfit) girl.hideSlot(slot);
    for (const Wearable kind : kRampWardrobe) {
        if (kind != Hairstyle) takeOff(girl, kind);
    }
    for (int item = hair.first; item <= hair.second; ++item) {
        SlotToggle(girl, Hairstyle, item, false);
    }
    for (const Wearable kind : kMakeup) takeOff(girl, kind);
}

}  // namespace

void wear(Figure& girl, Wearable kind, int item) {
    for (int other = 0; other <= lastItem(kind); ++other) {
        SlotToggle(girl, kind, other, other == item);
    }
    const bool otherDanceDress = kind == DanceDress && item != 0;
    if (otherDanceDress) girl.hideSlot("D_0_p");
    if (otherDanceDress || kind == Dress) girl.hideSlot(kOwnSkirtBack);
}

void HideAllSlot(Figure& girl) {
    if (girl.name() == kYogaGirl) return;
    if (girl.name() == kDanceGirl) {
        takeOff(girl, DanceDress);
        wear(girl, DanceSandal, kNothing);
        return;
    }
    takeOffAll(girl, {1, lastItem(Hairstyle)});
}

void manageSlot(Figure& girl, int type, int value) {
    if (type >= 1 && type <= std::ssize(kRampWardrobe)) wear(girl, kRampWardrobe[type - 1], value);
}

void manageSlot(Figure& front, Figure& back, int type, int value) {
    manageSlot(front, type, value);
    manageSlot(back, type, value);
}

void manageDanceSlot(Figure& dancer, int type, int value) {
    if (type == kDressEntry) wear(dancer, DanceDress, value);
    if (type == kSandalEntry) wear(dancer, DanceSandal, value);
}

void manageInterviewSlot(Figure& girl, int type, int value) {
    if (type == kDressEntry) wear(girl, Dress, value);
    if (type == kSandalEntry) wear(girl, Sandal, value);
}

void wearRampOutfit(Figure& front, Figure& back) {
    for (int type = 1; type <= std::ssize(kRampWardrobe); ++type) {
        manageSlot(front, back, type, DRESS_SEL[type]);
    }
}

void wearDanceOutfit(Figure& dancer) {
    for (const int type : {kDressEntry, kSandalEntry}) {
        manageDanceSlot(dancer, type, DRESS_SEL[type]);
    }
}

void wearInterviewOutfit(Figure& girl) {
    for (const int type : {kDressEntry, kSandalEntry})
        manageInterviewSlot(girl, type, DRESS_SEL[type]);
}

void wearInterviewOutfit(Figure& front, Figure& back) {
    wearInterviewOutfit(front);
    wearInterviewOutfit(back);
}

void MakeupCarry(Figure& girl, Lips lips) {
    for (int tool = 1; tool <= std::ssize(kMakeup); ++tool) {
        const Wearable kind = kMakeup[tool - 1];
        if (kind != Lipstick || lips == Lips::Painted) wear(girl, kind, MAKEUP_SEL[tool]);
    }
    if (girl.name() == kDanceGirl) takeOff(girl, Earring);
}

void RandomLook(Figure& girl) {
    for (const std::string_view slot : kPropSlots) girl.hideSlot(slot);
    for (const Wearable kind : {EyeShade, Blush, Lashes, EyeLens, Bracelet, Dress, Earring,
                                Hairstyle, Necklace, Sandal}) {
        wear(girl, kind, randomInt(1, lastItem(kind)));
    }
}

void SwimmingLook(Figure& girl) {
    takeOffAll(girl, {0, kHairUnderCap - 1});
}

void wearSwimwear(Figure& girl) {
    wear(girl, Dress, kNothing);
    girl.showSlot(kSwimmingCloth);
}

// The figure file shows the yoga outfit, but she may come from a reset that took it off.
void YogaLook(Figure& back) {
    HideAllSlot(back);
    wear(back, Dress, kNothing);
    for (const std::string_view slot : kYogaOutfit) back.showSlot(slot);
}

}  // namespace brambleden
