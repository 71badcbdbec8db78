// Reads one line of a script, word by word.
#pragma once

#include <charconv>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/geometry.h"

namespace brambleden {

struct ScriptError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Nothing unless the whole text is a number.
template <class T>
std::optional<T> parseNumber(std::string_view text) {
    T number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return number;
}

// Each reader throws a ScriptError when what it expects is not there.
class ScriptLine {
public:
    // A comment is dropped.
    explicit ScriptLine(std::string_view text);

    bool atEnd() const { return rest_.empty(); }
    std::string word(const std::string& what);
    // All that is left, blanks included.
    std::string rest(const std::string& what);
    double seconds();
    Vec2 point();
    void expectEnd() const;

private:
    double number(const std::string& what);

    std::string_view rest_;
};

}  // namespace brambleden
