/*
 * Finds out which known question is on the screen and picks its right answer and a wrong one from
 * the labels there. Each fact is tried in turn against the same glance, and the first whose
 * question and answer are both shown is taken. Nothing is remembered between calls, so the result
 * is only as fresh as the glance.
 */
#include "tools/playtest/quiz_knowledge.h"

namespace brambleden {
namespace {

struct Fact {
    const char* question;  // a pattern, so that a long one needn't be spelled out
    const char* answer;
};

// The texts are compared with the labels on the screen, so they must keep the game's own wording
// and spelling, as in "07" or "Hindi & english".
constexpr Fact kFacts[] = {
    // The interview
    {"How many days are there in a week?", "Seven"},
    {"What should be the age of the candidate?", "18 to 24 years"},
    {"What language should the candidates speak?", "Hindi & english"},
    {"What is the factor for the top model?", "Height"},
    {"What must the competitors have?", "Passport"},
    {"Which of the following depends on beauty?", "The mind"},
    {"What is beauty?", "A thing of joy forever"},
    {"What should be the height of the top model?", "More than 5.5 inches"},
    {"What should we do to make life beautiful?", "Have happy thoughts"},
    {"*any particular characteristic as look in apparel*", "Style"},
    {"What is the third phase of the fashion cycle?", "Rejection Phase"},
    {"*the identity of the manufacturer or a*", "Brand"},
    {"What is the creator of design called?", "Designer"},
    {"What is the first phase of the fashion cycle?", "Introductory Phase"},
    {"What do we need to cover our body?", "Clothes"},
    {"Which is not a font style?", "Superscript"},
    {"Which line is the line of force and beauty?", "Curved line"},
    {"What will refer to a cool combination?", "Gray and blue"},
    {"A summary of your qualifications for a job is called?", "Resume"},
    {"Which item is added to the clothes for the decor look?", "Accessories"},

    // The quiz show
    {"*also indicating of the social and marital*", "Dress and ornaments"},
    {"When was the Nobel Prize first awarded?", "1901"},
    {"*is a general term referring to actual*", "Clothing"},
    {"What is the number of continents in the world?", "07"},
    {"Who is the first person to reach Mount Everest?", "Edmund Hillary"},
    {"Which is the first country to print book?", "China"},
    {"Which should you apply first, moisturizer or serum?", "Serum"},
    {"What colour concealer works best to hide pimples and redness?", "Green"},
    {"How long does a gel manicure last?", "One week"},
    {"Where's the best place to test foundation?", "The jawbone"},
};

}  // namespace

std::optional<OpenQuestion> readQuestion(const Glance& glance) {
    // Answers are told from other labels by the " : " between their mark and their text.
    const std::vector<Seen> answers = glance.labels("* : *");
    // Either of these pictures means that an answer has been marked already.
    const bool isSettled = glance.sprite("InterQueBoxM.png") || glance.sprite("InterQueBoxT.png");
    if (answers.empty() || isSettled) return std::nullopt;

    for (const Fact& fact : kFacts) {
        const auto question = glance.label(fact.question);
        // The mark before the colon is left open, so "* : Seven" finds the answer in whichever
        // place it stands.
        const auto right = glance.label(std::string("* : ") + fact.answer);
        // The question alone is not enough: without its answer in sight there would be nothing to
        // tap.
        if (!question || !right) continue;
        // The first answer serves as the wrong one unless it is the right one, and then the second
        // does. That takes at least two answers on the panel.
        const Seen& wrong = answers[answers[0].name == right->name ? 1 : 0];
        return OpenQuestion{question->name, *right, wrong};
    }
    return std::nullopt;
}

}  // namespace brambleden
