// Answers the interview's and the quiz show's questions. The panel's Next is a Next like any other.
#include "tools/playtest/autoplayer.h"
#include "tools/playtest/quiz_knowledge.h"

namespace brambleden {
namespace {

bool answerQuestion(Autoplayer& player) {
    const auto question = readQuestion(player.look());
    if (question) player.tap(question->rightAnswer);
    return question.has_value();
}

const Skill kQuiz{"quiz", Skill::Rank::Scene, answerQuestion};

}  // namespace
}  // namespace brambleden
