// Numbers as PNG and MP3 headers store them.
#pragma once

#include <cstdint>
#include <string_view>

namespace brambleden {

// The number in the first four bytes.
constexpr std::uint32_t bigEndian32(std::string_view bytes) {
    std::uint32_t number = 0;
    for (const char byte : bytes.substr(0, 4)) number = number << 8 | static_cast<std::uint8_t>(byte);
    return number;
}

}  // namespace brambleden
