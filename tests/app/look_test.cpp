/*
 * Checks which slots of the figures are visible after each dressing function has run. Two helpers
 * read a figure: one lists the shown slots by prefix, the other finds the single complete item of
 * a kind. The first tests compare the slot rules with the figures themselves, the later ones call
 * the functions that dress the player, her rivals and the dancer. DRESS_SEL and MAKEUP_SEL are
 * shared by all of these functions, so a test sets them before it calls a function whose result
 * depends on them. Random looks are drawn many times on the same figure, which also shows that
 * each draw clears the one before.
 */
#include "app/look/look.h"

#include <algorithm>
#include <set>

#include "app/look/gestures.h"
#include "app/look/rival_look.h"
#include "engine/random.h"
#include "engine/text.h"
#include "tests/support/game_test.h"

namespace brambleden {
namespace {

using enum Wearable;
using testing::IsSupersetOf;
using testing::UnorderedElementsAre;
using testing::UnorderedElementsAreArray;
using Names = std::vector<std::string>;

// The shown slots whose names start with one of the prefixes.
Names worn(const Figure& girl, std::initializer_list<std::string_view> prefixes) {
    Names slots = girl.shownSlots();
    std::erase_if(slots, [&](const std::string& slot) {
        return std::ranges::none_of(prefixes,
                                    [&](auto prefix) { return slot.starts_with(prefix); });
    });
    return slots;
}

// The one item of a kind that she wears, whole; else -1.
int itemOf(const Figure& girl, Wearable kind, Facing facing = Facing::Front) {
    int found = -1;
    for (int item = 0; item <= lastItem(kind); ++item) {
        const Names slots = slotsOf(kind, item, facing);
        const auto shown = std::ranges::count_if(
            slots, [&](const auto& slot) { return girl.slotAlpha(slot) > 0; });
        if (shown == 0) continue;
        // A second item of the same kind, or an item with only some of its slots showing, makes
        // the answer -1. If two of the four slots of dress 15 are visible, the result is -1 and
        // not 15. Callers can therefore use "> 0" to ask for exactly one whole item other than
        // number 0.
        if (found >= 0 || shown < std::ssize(slots)) return -1;
        found = item;
    }
    return found;
}

class LookTest : public GameTest {
protected:
    Node& stage = open();
    Figure& front = stage.add<Figure>(kMainGirl);
    Figure& behind = stage.add<Figure>(kBackView);
    Figure& dancer = stage.add<Figure>(kDanceGirl);
};

TEST_F(LookTest, EverySlotThatARuleNamesExists) {
    const auto expectAll = [](const Figure& girl, std::initializer_list<Wearable> kinds,
                              Facing facing, int upTo = 99) {
        for (const Wearable kind : kinds) {
            // The last item is included. With a limit of 3, items 0 to 3 are checked, or fewer if
            // the kind ends earlier.
            for (int item = 0; item <= std::min(lastItem(kind), upTo); ++item) {
                for (const std::string& slot : slotsOf(kind, item, facing)) {
                    EXPECT_TRUE(girl.hasSlot(slot)) << girl.name() << " lacks " << slot;
                }
            }
        }
    };
    expectAll(front,
              {Bracelet, Dress, Earring, Hairstyle, Necklace, Sandal, EyeShade, Blush, Lashes,
               Lipstick, EyeLens},
              Facing::Front);
    expectAll(behind, {Bracelet, Dress, Hairstyle, Sandal}, Facing::Back);
    expectAll(dancer, {DanceDress, DanceSandal, EyeShade, Blush, Lashes, EyeLens}, Facing::Front);
    for (const auto slot : kPropSlots) EXPECT_TRUE(front.hasSlot(slot)) << slot;
    for (const auto slot : kYogaOutfit) EXPECT_TRUE(behind.hasSlot(slot)) << slot;

    // The rivals own every dress, but only the first three of all else.
    for (const int rival : {2, 3}) {
        const Figure& ramp = stage.add<Figure>(format("QRT0810_girl_%i", rival));
        expectAll(ramp, {Dress}, Facing::Front);
        expectAll(ramp,
                  {Bracelet, Earring, Necklace, Sandal, EyeShade, Blush, Lashes, Lipstick, EyeLens},
                  Facing::Front, 3);
        EXPECT_TRUE(ramp.hasSlot("crown-girl"));
        expectAll(stage.add<Figure>(format("QRT0810_dance_g_%i", rival)), {DanceDress, DanceSandal},
                  Facing::Front);
    }
}

// Otherwise a piece of a garment would be drawn and never worn.
TEST_F(LookTest, EveryDrawnPieceOfTheWardrobeBelongsToAnItem) {
    // This is the reverse of the test above: it starts from the slots the figure has and asks the
    // rules for them. A part with a suffix that is not in the list below goes unnoticed, so a new
    // kind of part has to be added there.
    for (const auto& [girl, facing] : {std::pair{&front, Facing::Front}, {&behind, Facing::Back}}) {
        for (const char* part :
             {"_l_p", "_r_p", "_p_f", "_p_o", "_p", "_l_s", "_r_s", "_l_s_p_1", "_r_s_p_1"}) {
            for (int item = 0; item <= lastItem(Dress); ++item) {
                const std::string slot = format("D_%i%s", item, part);
                if (girl->hasSlot(slot)) {
                    EXPECT_THAT(slotsOf(Dress, item, facing), Contains(slot)) << girl->name();
                }
            }
        }
    }
}

// Some scenes reset only part of her, and leave the rest as her figure file has it.
TEST_F(LookTest, SheStartsInHerOwnClothesWithAMouthAndNoMakeup) {
    // The slots are copied before the reset below, since the test compares the figure before and
    // after it.
    Names frontSetUp = front.shownSlots();
    const Names backSetUp = behind.shownSlots();
    EXPECT_THAT(frontSetUp,
                IsSupersetOf({"D_0", "D_0_p", "D_0_p_b", "Hair_0", "Hair_back_0", "Shoes_l_0_f",
                              "Shoes_r_0_f", "Ilase_0", "Iball_0", "Iblink_0", "mouth", "slip"}));
    EXPECT_THAT(backSetUp, UnorderedElementsAre("shadow", "skin", "slip", "props", "Hair_0", "D_0",
                                                "D_0_p", "Shoes_l_0", "Shoes_R_0", "Pant_y_f",
                                                "Top_y", "L_p_y", "R_p_y"));
    // Neither the salon's bracelets, nor the lipstick of the title and the photo shoots, nor the
    // interview's swimwear is among them.
    EXPECT_THAT(worn(front, {"Brslet", "Full", "Normal", "Swimming"}), IsEmpty());
    // The swimming event leaves on the bun and the yoga days the yoga outfit; all else comes off.
    HideAllSlot(front);
    HideAllSlot(behind);
    // This makes sure that the erase below really removes something. The comparison after it then
    // says that the reset takes off the bun and changes no other slot of the front figure.
    EXPECT_THAT(frontSetUp, Contains("Hair_10"));
    std::erase(frontSetUp, "Hair_10");
    EXPECT_EQ(front.shownSlots(), frontSetUp);
    EXPECT_THAT(worn(behind, {"Pant", "Top", "L_p", "R_p"}), IsEmpty());
    EXPECT_EQ(stage.add<Figure>("QRT0810_sitting_g").slotAlpha("pimple"), 1);
}

TEST_F(LookTest, ADressBringsItsPartsOnBothViewsAndTakesOffTheOneBefore) {
    const struct {
        int dress;
        Names front, back;
    } cases[] = {
        {15,
         {"D_15", "D_15_l_p", "D_15_r_p", "D_15_p_o"},
         {"D_15", "D_15_l_p", "D_15_r_p", "D_15_p_f"}},
        {13,
         {"D_13", "D_13_p", "D_13_l_s", "D_13_r_s", "D_13_l_s_p_1", "D_13_r_s_p_1"},
         {"D_13", "D_13_p", "D_13_l_s", "D_13_r_s"}},
        {0, {"D_0", "D_0_p"}, {"D_0", "D_0_p"}},
        {18, {}, {}},
    };
    // The cases run in order on the same two figures, so each one also proves that the dress
    // before it came off. Dress 15 has to go completely before 13 is compared, and 18, which has
    // no slots at all, leaves her without a dress.
    for (const auto& expected : cases) {
        manageSlot(front, behind, 2, expected.dress);
        EXPECT_THAT(worn(front, {"D_"}), UnorderedElementsAreArray(expected.front));
        EXPECT_THAT(worn(behind, {"D_"}), UnorderedElementsAreArray(expected.back));
    }
}

TEST_F(LookTest, EachBranchReadsTheChoicesInItsOwnWay) {
    // The ramp reads bracelet 4 at index 1, hair 2 at index 4, necklace 9 at index 5 and sandals
    // 13 at index 6, and the 0 at index 3 shows no earring. The interview reads the same array
    // differently: index 1 is the dress, so she wears dress 4, and index 2 is the sandals, so she
    // wears pair 3. A change to either order must leave the other alone.
    DRESS_SEL = {0, 4, 3, 0, 2, 9, 13, 0};
    wearRampOutfit(front, behind);
    EXPECT_THAT(
        worn(front, {"Brslet", "L_e", "Hair", "N_", "Shoes"}),
        UnorderedElementsAre("Brslet_4_p_0", "Brslet_4_p_1", "Brslet_4_p_2", "Hair_2", "N_9",
                             "Shoes_l_13_f", "Shoes_r_13_f", "Shoes_l_13_b", "Shoes_r_13_b"));
    EXPECT_THAT(worn(behind, {"Brslet", "Hair", "Shoes"}),
                UnorderedElementsAre("Brslet_4_p_0", "Hair_2", "Shoes_l_13", "Shoes_R_13"));

    const Names before = front.shownSlots();
    // The types just outside the range 1 to 6 must be ignored and leave every slot as it was.
    for (const int type : {0, 7}) manageSlot(front, type, 1);
    EXPECT_EQ(front.shownSlots(), before);

    wearInterviewOutfit(front, behind);
    EXPECT_EQ(itemOf(front, Dress), 4);
    EXPECT_EQ(itemOf(behind, Sandal, Facing::Back), 3);
}

TEST_F(LookTest, TheDancerIsBarefootUntilSandalsAreApplied) {
    HideAllSlot(dancer);
    EXPECT_THAT(worn(dancer, {"D_", "L_S", "R_S"}),
                UnorderedElementsAre("D_0", "D_0_p", "D_0_p_b"));
    wearDanceOutfit(dancer);
    // Sandals 0 count as a real pair here, whereas the reset above leaves no sandal slot showing
    // at all.
    EXPECT_EQ(itemOf(dancer, DanceSandal), 0);
    EXPECT_THAT(worn(dancer, {"D_"}), UnorderedElementsAre("D_0", "D_0_p", "D_0_p_b"));
    manageDanceSlot(dancer, 1, 3);
    EXPECT_THAT(worn(dancer, {"D_"}), ElementsAre("D_3"));
}

TEST_F(LookTest, MakeupReplacesHerOwnEyesAndLipstickIsForTheRampOnly) {
    const auto face = [this] { return worn(front, {"Es_", "I", "Blush", "Full", "Normal"}); };
    // Index 1 sets both eye shade and eyelid, so 10 shows Es_10 and Iblink_10. Index 2 gives
    // Blush_2, index 3 Ilase_0 and index 5 Iball_5. The 4 at index 4 is the lipstick, which shows
    // only when the lips are asked for as painted.
    MAKEUP_SEL = {0, 10, 2, 0, 4, 5};
    MakeupCarry(front);
    EXPECT_THAT(face(),
                UnorderedElementsAre("Es_10", "Iblink_10", "Blush_2", "Ilase_0", "Iball_5"));
    MakeupCarry(front, Lips::Painted);
    EXPECT_THAT(face(), IsSupersetOf({"Full happy_l_4", "Normal_l_4"}));
}

TEST_F(LookTest, SwimmingAndYogaHaveTheirOwnClothes) {
    SwimmingLook(front);
    EXPECT_THAT(worn(front, {"Hair", "D_", "Swim"}),
                UnorderedElementsAre("Hair_10", "D_0", "D_0_p", "D_0_p_b"));
    // The swimwear replaces the dress that SwimmingLook leaves on, so the two calls belong in this
    // order.
    wearSwimwear(front);
    EXPECT_THAT(worn(front, {"D_", "Swim"}), ElementsAre("Swimming_cloth"));

    YogaLook(behind);
    EXPECT_THAT(behind.shownSlots(),
                IsSupersetOf({"Pant_y_f", "Top_y", "L_p_y", "R_p_y", "Hair_0", "Shoes_l_0"}));
    EXPECT_THAT(worn(behind, {"D_"}), IsEmpty());
}

TEST_F(LookTest, TheTitleLookHasOneNewItemOfEveryKindButLipstick) {
    for (int round = 0; round < 20; ++round) {
        RandomLook(front);
        for (const Wearable kind : {EyeShade, Blush, Lashes, EyeLens, Bracelet, Dress, Earring,
                                    Hairstyle, Necklace, Sandal}) {
            // Above zero rules out three things at once: her own item 0, an incomplete item and
            // two items worn together.
            EXPECT_GT(itemOf(front, kind), 0) << static_cast<int>(kind);
        }
        // The prefix D_0 also covers trimmings of her own dress such as D_0_p_b, which could stay
        // visible beside a new dress.
        EXPECT_THAT(worn(front, {"Full", "Normal", "D_0"}), IsEmpty());
    }
}

TEST_F(LookTest, ARampRivalIsFullyDressedAndTheSameFromBehind) {
    for (const auto& [number, hairstyles] :
         {std::pair{2, std::set{1, 2, 5, 7, 8}}, {3, {1, 3, 10, 4, 6}}}) {
        Figure& rival = stage.add<Figure>(format("QRT0810_girl_%i", number));
        std::set<int> seenHair;
        // Every hairstyle in the set has to turn up, so the number of rounds matters. If the five
        // are equally likely, the chance that 60 draws miss one of them is about 8 in a million;
        // with far fewer rounds the test would fail now and then.
        for (int round = 0; round < 60; ++round) {
            // Bare and painted lips alternate, so each bare round also checks that the lipstick of
            // the round before was taken off.
            const Lips lips = round % 2 == 0 ? Lips::Bare : Lips::Painted;
            RivalLook(rival, behind, number, lips);
            for (const Wearable kind : {Bracelet, Dress, Hairstyle, Sandal}) {
                ASSERT_GT(itemOf(rival, kind), 0) << static_cast<int>(kind);
                ASSERT_EQ(itemOf(rival, kind), itemOf(behind, kind, Facing::Back));
            }
            for (const Wearable kind : {EyeShade, Blush, Lashes, EyeLens, Earring, Necklace}) {
                ASSERT_GT(itemOf(rival, kind), 0) << static_cast<int>(kind);
            }
            ASSERT_EQ(itemOf(rival, Lipstick) > 0, lips == Lips::Painted);
            seenHair.insert(itemOf(rival, Hairstyle));
        }
        EXPECT_EQ(seenHair, hairstyles);
        // Both rivals use the same back view. Exactly one skin may show, so neither the player's
        // own nor that of the previous rival may remain.
        EXPECT_THAT(worn(behind, {"skin"}), ElementsAre(format("skin_%i", number)));
    }
}

TEST_F(LookTest, ADanceRivalWearsOneOutfitAndAvoidsThePlayersNumber) {
    DRESS_SEL = {0, 1, 4};
    // The player's numbers are 1 at index 1 and 4 at index 2. Rival 2 avoids the first and draws
    // from 2, 3 and 4; rival 3 avoids the second and draws from 1, 2 and 3. Dress and sandals
    // share one number.
    for (const auto& [number, allowed] : {std::pair{2, std::set{2, 3, 4}}, {3, {1, 2, 3}}}) {
        Figure& rival = stage.add<Figure>(format("QRT0810_dance_g_%i", number));
        std::set<int> outfits;
        for (int round = 0; round < 40; ++round) {
            RivalLook(rival, number);
            outfits.insert(itemOf(rival, DanceDress));
            ASSERT_EQ(itemOf(rival, DanceSandal), itemOf(rival, DanceDress));
        }
        EXPECT_EQ(outfits, allowed);
        EXPECT_THAT(worn(rival, {"D_0"}), IsEmpty());
    }
}

TEST_F(LookTest, GesturesAndTwoIdlesFollowEachOtherUntilStopped) {
    playGirlAn(front);
    Names played{std::string(front.currentAnimation())};
    playUntil([&] {
        if (front.currentAnimation() != played.back())
            played.emplace_back(front.currentAnimation());
        // Only changes of name are recorded. Seven entries make two full rounds of gesture,
        // Idle_eb and Idle, plus the gesture that opens the third.
        return played.size() == 7;
    });
    const auto gesture = Not(testing::StartsWith("Idle"));
    EXPECT_THAT(played,
                ElementsAre(gesture, "Idle_eb", "Idle", gesture, "Idle_eb", "Idle", gesture));

    stopGirlAn(front);
    front.play("Walk");
    // Twenty seconds leave time for any step still waiting from the stopped cycle to replace Walk,
    // which must not happen.
    play(20);
    EXPECT_EQ(front.currentAnimation(), "Walk");
}

}  // namespace
}  // namespace brambleden
