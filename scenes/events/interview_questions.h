// The twenty questions from which the manager picks his ten.
#pragma once

#include "app/quiz/quiz_record.h"

namespace brambleden {

QuizBank interviewQuestions();

}  // namespace brambleden
