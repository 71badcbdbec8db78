// Pixels in memory, and the PNG files that they come from and go to.
#pragma once

#include <SDL_pixels.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/geometry.h"

namespace brambleden {

// The colours are multiplied by their alpha, so that clear pixels can't darken a scaled edge.
struct Bitmap {
    struct Pixel {
        std::uint8_t b = 0;
        std::uint8_t g = 0;
        std::uint8_t r = 0;
        std::uint8_t a = 0;
    };

    Bitmap() = default;
    Bitmap(int width, int height) : width(width), height(height), pixels(width * height) {}

    Pixel& at(int x, int y) { return pixels[y * width + x]; }
    const Pixel& at(int x, int y) const { return pixels[y * width + x]; }
    int pitch() const { return width * static_cast<int>(sizeof(Pixel)); }

    // Each pixel is the mean of four.
    Bitmap halved() const;
    // What is not wholly clear, from the top left, with the clear pixel that an edge fades into.
    Rect paintedArea() const;
    // The pixels with their colours divided by their alpha again.
    std::vector<Pixel> straightPixels() const;

    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;
};

// How the bytes of a Bitmap::Pixel lie.
inline constexpr Uint32 kBitmapFormat = SDL_PIXELFORMAT_BGRA32;

constexpr std::uint8_t timesAlpha(std::uint8_t channel, std::uint8_t alpha) {
    return static_cast<std::uint8_t>((channel * alpha + 127) / 255);
}

std::optional<Bitmap> decodePng(std::string_view bytes);
std::optional<std::string> encodePng(const Bitmap& bitmap);

}  // namespace brambleden
