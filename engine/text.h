// Small string tools: printf-style names and UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace brambleden {

// printf into a string: format("Round%i", 2).
[[gnu::format(printf, 1, 2)]] std::string format(const char* pattern, ...);

// Bytes that are not valid UTF-8 are dropped.
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view letters);

}  // namespace brambleden
