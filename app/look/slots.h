// The names of the girls' figures, and of the slots that make up each item they can wear.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace brambleden {

inline constexpr char kMainGirl[] = "QRT0810_main_girl";
inline constexpr char kBackView[] = "QRT0810_m_g_back";
inline constexpr char kDanceGirl[] = "QRT0810_dance_m_g";
inline constexpr char kYogaGirl[] = "QRT0810_yoga";

// The first six are the RampWardrobe's categories, under their numbers in DRESS_SEL and the shop.
enum class Wearable {
    Bracelet = 1,
    Dress,
    Earring,
    Hairstyle,
    Necklace,
    Sandal,
    EyeShade,
    Blush,
    Lashes,
    Lipstick,
    EyeLens,
    DanceDress,
    DanceSandal,
};

// The BackView has slots of its own, and fewer.
enum class Facing { Front, Back };

// The highest item number. Item 0 is her own dress, hair, shoes or eyes, or else nothing.
int lastItem(Wearable kind);

std::vector<std::string> slotsOf(Wearable kind, int item, Facing facing = Facing::Front);

// The back of the default dress's skirt, which no choice of a ramp dress brings back.
inline constexpr std::string_view kOwnSkirtBack = "D_0_p_b";

// What single scenes put on her, and every reset takes off.
inline constexpr std::string_view kSwimmingCap = "Swimming_cap";
inline constexpr std::string_view kSwimmingCloth = "Swimming_cloth";
inline constexpr std::string_view kPropSlots[] = {
    kSwimmingCap,     kSwimmingCloth,  "banner_front_1", "banner_back_1",
    "banner_front_2", "banner_back_2", "crown-girl",     "certificate"};
inline constexpr std::string_view kYogaOutfit[] = {"Pant_y_f", "Top_y", "L_p_y", "R_p_y"};

}  // namespace brambleden
