#include "hosts/sdl/file_checks.h"

#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>

namespace brambleden {
namespace {

constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";
// A chunk's length, type and checksum.
constexpr std::size_t kChunkFrame = 12;
constexpr std::uint32_t kLongestSide = 8192;

// The number in the first four bytes.
std::uint32_t bigEndian32(std::string_view bytes) {
    std::uint32_t number = 0;
    for (const std::uint8_t byte : bytes.substr(0, 4)) number = number << 8 | byte;
    return number;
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

bool isWholeMp3(const std::string& path) {
    constexpr std::uint32_t kFrameSync = 0xffe00000;
    constexpr std::size_t kLengthAfterTag = 12;
    std::string head(64, '\0');
    if (!std::ifstream(path, std::ios::binary).read(head.data(), std::ssize(head))) return false;
    if (bigEndian32(head) < kFrameSync && !head.starts_with("ID3")) return false;

    // The first frame, which holds no sound, says how long the file was when it was written.
    const std::size_t tag = std::min(head.find("Xing"), head.find("Info"));
    if (tag >= head.size() - kLengthAfterTag) return true;
    std::error_code ignored;
    return std::filesystem::file_size(path, ignored) >=
           bigEndian32(std::string_view(head).substr(tag + kLengthAfterTag));
}

}  // namespace brambleden
