// Pixels: drawn from SVG, written as PNG. Every failure is thrown as a std::runtime_error.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

namespace brambleden {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // Rows from the top; alpha is not premultiplied.
};

// Draws a complete SVG document into an image of the given size. Safe on any thread.
Image renderSvg(std::string_view svg, int width, int height);

void writePng(const Image& image, const std::filesystem::path& file);

}  // namespace brambleden
