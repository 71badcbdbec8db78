// A colour with straight (not premultiplied) alpha.
#pragma once

#include <cstdint>

namespace brambleden {

struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    // This colour seen through an opacity of 0 to 255.
    constexpr Color faded(int opacity) const {
        return {r, g, b, static_cast<std::uint8_t>(a * opacity / 255)};
    }
    constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kBlack{0, 0, 0};

}  // namespace brambleden
