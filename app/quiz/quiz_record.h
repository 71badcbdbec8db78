// One question of a quiz, with its four answers.
#pragma once

#include <array>
#include <span>

namespace brambleden {

inline constexpr int kAnswersPerQuestion = 4;
inline constexpr int kQuestionsPerRound = 10;

// The number of the right answer, counted from 1 in the order in which the answers are stored.
using AnswerKey = int;

struct QuizRecord {
    const char* question;  // ends with a blank, like every typed line
    std::array<const char*, kAnswersPerQuestion> answers;
    AnswerKey key;
};

// At least kQuestionsPerRound records.
using QuizBank = std::span<const QuizRecord>;

}  // namespace brambleden
