#include "hosts/sdl/bitmap.h"

#include <png.h>
#include <zlib.h>

#include <algorithm>
#include <span>

#include "hosts/sdl/big_endian.h"

namespace brambleden {
namespace {

constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";
// A chunk's length, type and checksum.
constexpr std::size_t kChunkFrame = 12;
constexpr std::uint32_t kLongestSide = 8192;

bool isPainted(Bitmap::Pixel pixel) {
    return pixel.a != 0;
}

// Takes the next chunk's type and data off the front, if it is whole and its checksum is right.
std::optional<std::string_view> takeChunk(std::string_view& bytes) {
    if (bytes.size() < kChunkFrame) return std::nullopt;
    const std::size_t length = bigEndian32(bytes);
    if (length > bytes.size() - kChunkFrame) return std::nullopt;
    const std::string_view chunk = bytes.substr(4, 4 + length);
    const std::uint32_t checksum = bigEndian32(bytes.substr(8 + length));
    bytes.remove_prefix(kChunkFrame + length);
    if (crc32_z(0, reinterpret_cast<const Bytef*>(chunk.data()), chunk.size()) != checksum) {
        return std::nullopt;
    }
    return chunk;
}

}  // namespace

bool Bitmap::isOpaque() const {
    return std::ranges::all_of(pixels, [](Pixel pixel) { return pixel.a == 255; });
}

Rect Bitmap::paintedArea() const {
    int left = width, right = 0, top = height, bottom = 0;
    for (int y = 0; y < height; ++y) {
        const std::span row(&at(0, y), width);
        const auto first = std::find_if(row.begin(), row.end(), isPainted);
        if (first == row.end()) continue;
        const auto last = std::find_if(row.rbegin(), row.rend(), isPainted);
        left = std::min<int>(left, first - row.begin());
        right = std::max<int>(right, row.rend() - last);
        top = std::min(top, y);
        bottom = y + 1;
    }
    if (right == 0) return {};
    return Rect::enclosing({{std::max(left - 1, 0), std::max(top - 1, 0)},
                            {std::min(right + 1, width), std::min(bottom + 1, height)}});
}

std::vector<Bitmap::Pixel> Bitmap::straightPixels() const {
    std::vector<Pixel> straight = pixels;
    for (Pixel& pixel : straight) {
        if (pixel.a == 0 || pixel.a == 255) continue;
        for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) {
            *channel = std::min(255, (*channel * 255 + pixel.a / 2) / pixel.a);
        }
    }
    return straight;
}

std::optional<Size> measurePng(std::string_view bytes) {
    if (!bytes.starts_with(kPngSignature)) return std::nullopt;
    bytes.remove_prefix(kPngSignature.size());

    const auto header = takeChunk(bytes);
    if (!header || !header->starts_with("IHDR") || header->size() < 12) return std::nullopt;
    const std::uint32_t width = bigEndian32(header->substr(4));
    const std::uint32_t height = bigEndian32(header->substr(8));
    if (std::min(width, height) == 0 || std::max(width, height) > kLongestSide) return std::nullopt;

    bool hasPixels = false;
    while (const auto chunk = takeChunk(bytes)) {
        hasPixels = hasPixels || chunk->starts_with("IDAT");
        if (hasPixels && chunk->starts_with("IEND")) return Size{width, height};
    }
    return std::nullopt;
}

std::optional<Bitmap> decodePng(std::string_view bytes) {
    png_image image{.version = PNG_IMAGE_VERSION};
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return std::nullopt;
    image.format = PNG_FORMAT_BGRA;
    Bitmap bitmap(image.width, image.height);
    if (!png_image_finish_read(&image, nullptr, bitmap.pixels.data(), 0, nullptr)) {
        return std::nullopt;
    }
    for (auto& [b, g, r, a] : bitmap.pixels) {
        if (a == 255) continue;
        b = timesAlpha(b, a);
        g = timesAlpha(g, a);
        r = timesAlpha(r, a);
    }
    return bitmap;
}

std::optional<std::string> encodePng(const Bitmap& bitmap) {
    // Photos are taken in the middle of a show, so speed counts for more than size.
    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = static_cast<png_uint_32>(bitmap.width),
                    .height = static_cast<png_uint_32>(bitmap.height),
                    .format = PNG_FORMAT_BGRA,
                    .flags = PNG_IMAGE_FLAG_FAST};
    png_alloc_size_t length = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::string bytes(length, '\0');
    if (!png_image_write_to_memory(&image, bytes.data(), &length, 0,
                                   bitmap.straightPixels().data(), 0, nullptr)) {
        return std::nullopt;
    }
    bytes.resize(length);
    return bytes;
}

}  // namespace brambleden
