/*
 * Formats strings by printf patterns and converts between UTF-8 and code points, where
 * encodedLength tells the encoder how many bytes to write and lets the decoder refuse letters
 * spelt with too many.
 */
#include "engine/text.h"

#include <algorithm>
#include <bit>
#include <cstdarg>
#include <cstdio>

namespace brambleden {
namespace {

// The first letter that needs one, two, three and four bytes.
constexpr char32_t kFirstOfLength[] = {0, 0x80, 0x800, 0x10000};

// Counts the thresholds reached: 0x20AC passes 0, 0x80 and 0x800, so it needs three bytes.
int encodedLength(char32_t letter) {
    return std::ranges::count_if(kFirstOfLength, [&](char32_t first) { return letter >= first; });
}

bool isLetter(char32_t code) {
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    return code <= 0x10FFFF && !surrogate;
}

}  // namespace

std::string format(const char* pattern, ...) {
    va_list arguments;
    va_start(arguments, pattern);
    const int length = std::vsnprintf(nullptr, 0, pattern, arguments);
    va_end(arguments);

    // A failed measurement is negative and gives an empty string.
    std::string text(std::max(length, 0), '\0');
    // Measuring used up the arguments, so they are started again.
    va_start(arguments, pattern);
    std::vsnprintf(text.data(), text.size() + 1, pattern, arguments);
    va_end(arguments);
    return text;
}

std::u32string decodeUtf8(std::string_view text) {
    std::u32string letters;
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at++]);
        const int announced = std::countl_one(lead);
        if (announced == 0) letters += lead;
        if (announced < 2 || announced > 4) continue;

        char32_t code = lead & (0x7F >> announced);
        int length = 1;
        // A byte that doesn't continue the letter stays unread and is tried as the next lead.
        for (; length < announced && at < text.size() && (text[at] & 0xC0) == 0x80; ++length) {
            code = code << 6 | (text[at++] & 0x3F);
        }
        // The bytes C0 80 decode to 0, which needs one byte, not two, and are dropped.
        if (length == announced && encodedLength(code) == length && isLetter(code)) letters += code;
    }
    return letters;
}

std::string encodeUtf8(std::u32string_view letters) {
    std::string text;
    for (const char32_t letter : letters) {
        const int following = encodedLength(letter) - 1;
        // For two following bytes this is 0x3FE0, whose low byte E0 marks a letter of three.
        const unsigned leadMark = following == 0 ? 0 : 0xFF80 >> following;
        text += static_cast<char>(leadMark | letter >> (6 * following));
        for (int i = following - 1; i >= 0; --i) {
            text += static_cast<char>(0x80 | (letter >> (6 * i) & 0x3F));
        }
    }
    return text;
}

}  // namespace brambleden
