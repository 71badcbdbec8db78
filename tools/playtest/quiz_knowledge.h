// What a well-read player knows: the answer to every quiz question, learnt by its words.
#pragma once

#include "tools/playtest/glance.h"

namespace brambleden {

struct OpenQuestion {
    std::string text;
    Seen rightAnswer;
    Seen wrongAnswer;  // one of the three
};

// The question on the quiz panel, while its answers are shown and none is marked.
std::optional<OpenQuestion> readQuestion(const Glance& glance);

}  // namespace brambleden
