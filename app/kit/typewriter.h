// Types a line letter by letter. Every line ends with a blank, which is counted but never shown.
#pragma once

#include <string>
#include <string_view>

#include "engine/actions/action.h"

namespace brambleden {

class Label;

inline constexpr double kLetterTime = 0.07;

// The share of a hold that grows with the line: a longer line stays up longer.
constexpr double lineTime(std::string_view line, double letterTime = kLetterTime) {
    return static_cast<double>(line.size()) * letterTime;
}

struct Typing {
    double letterTime = kLetterTime;
    bool afterBlank = false;  // the line is shown with a blank before it
};

inline constexpr Typing kIndented{.afterBlank = true};

// Replaces the label's text, the first letter at once, and calls `then` when the typing ends.
void TypewriterReveal(Label& label, const std::string& line, Typing typing = {},
                      Callback then = {});

}  // namespace brambleden
