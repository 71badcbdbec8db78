/*
 * Takes a line apart from left to right. What is still unread is a view that is trimmed again
 * after each word, so it either starts with a word or is empty. The view points into the caller's
 * text, which must outlive this object.
 */
#include "tools/playtest/script_line.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace brambleden {
namespace {

constexpr std::string_view kBlanks = " \t\r";
// As seconds, this still leaves the count of frames inside an int.
constexpr double kLargestNumber = 1e7;

std::string_view trimmed(std::string_view text) {
    // For a text of blanks only, the search finds nothing and min() cuts the whole text away. The
    // search below then gives npos, and adding 1 makes that a length of 0.
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

}  // namespace

ScriptLine::ScriptLine(std::string_view text) : rest_(trimmed(text.substr(0, text.find('#')))) {}

std::string ScriptLine::word(const std::string& what) {
    if (atEnd()) throw ScriptError("expected " + what);
    const std::string word(rest_.substr(0, rest_.find_first_of(kBlanks)));
    rest_ = trimmed(rest_.substr(word.size()));
    return word;
}

std::string ScriptLine::rest(const std::string& what) {
    if (atEnd()) throw ScriptError("expected " + what);
    // Leaves nothing unread, so that a following expectEnd() passes.
    return std::string(std::exchange(rest_, {}));
}

double ScriptLine::number(const std::string& what) {
    const std::string text = word(what);
    const std::optional<double> number = parseNumber<double>(text);
    // "nan" and "inf" do parse, but neither passes this comparison.
    if (number && std::abs(*number) <= kLargestNumber) return *number;
    throw ScriptError("expected " + what + ", not " + text);
}

double ScriptLine::seconds() {
    const double seconds = number("a number of seconds");
    if (seconds < 0) throw ScriptError("time can't run backwards");
    return seconds;
}

Vec2 ScriptLine::point() {
    const double x = number("a number for X");
    return {x, number("a number for Y")};
}

void ScriptLine::expectEnd() const {
    if (!atEnd()) throw ScriptError("unexpected " + std::string(rest_));
}

}  // namespace brambleden
