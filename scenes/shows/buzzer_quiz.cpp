/*
 * Sets up a quiz round with its own question bank and lets two rivals interrupt it. The round
 * drives the play and calls back: each alarm flash reaches maybeBuzzIn(), which may pick a rival
 * and answer for her at random. The end of the questions and the departure of the panel are passed
 * on to the owner, without the score.
 */
#include "scenes/shows/buzzer_quiz.h"

#include "engine/random.h"

namespace brambleden {
namespace {

// The closing number is the right answer, counted from 1: the Nobel Prize row has 2, for "1901".
constexpr QuizRecord kQuestions[] = {
    {"______ are also indicating of the social and marital status of women. ",
     {"Dress and ornaments", "Mangalsutra", "Sindoor", "Black scarf"},
     1},
    {"When was the Nobel Prize first awarded? ", {"1909", "1901", "1920", "1900"}, 2},
    {"What is a general term referring to actual objects related to the human body? ",
     {"Costume", "Wardrobe", "Wear ability", "Clothing"},
     4},
    {"What is the number of continents in the world? ", {"15", "05", "07", "03"}, 3},
    {"Who is the first person to reach Mount Everest? ",
     {"George Mallory", "Junko Tabei", "Edmund Hillary", "Reinhold Messner"},
     3},
    {"Which is the first country to print book? ", {"China", "USA", "India", "UK"}, 1},
    {"Which should you apply first, moisturizer or serum? ",
     {"Moisturizer", "Foundation", "It doesn't make a difference.", "Serum"},
     4},
    {"What colour concealer works best to hide pimples and redness? ",
     {"Blue", "Purple", "Green", "white"},
     3},
    {"How long does a gel manicure last? ",
     {"Two months", "One week", "Two weeks", "One month"},
     2},
    {"Where's the best place to test foundation? ",
     {"The jawbone", "The wrist", "The back of the hand", "The forehead"},
     1},
};
// A bank too short for one round stops the build.
static_assert(std::size(kQuestions) >= kQuestionsPerRound);

}  // namespace

// The alarm callback holds `this`, so the object must stay at its address while the round can
// flash.
BuzzerQuiz::BuzzerQuiz(SceneFrame& scene, SpeechBubble& bubble, const Girls& girls,
                       const Ending& ending)
    : lizza_{girls.lizza, {615, 785}},
      anna_{girls.anna, {220, 785}},
      round_(scene, bubble,
             {.bank = kQuestions,
              .dots = ProgressDots::Without,
              .alarm = {.from = 4, .onFlash = [this] { maybeBuzzIn(); }},
              .player = {girls.heroine, {440, 735}},
              .onEnd = [done = ending.questionsDone](int /*score*/) { done(); },
              .onPanelGone = ending.panelGone}) {}

// One time in three; and the rival only guesses.
void BuzzerQuiz::maybeBuzzIn() {
    if (randomInt(1, 3) != 1) return;
    // The rivals are equally likely, so each buzzes in on one flash in six. The answer is passed
    // counted from 0, unlike in the bank.
    const Contestant& rival = randomInt(1, 2) == 1 ? lizza_ : anna_;
    round_.buzzIn(rival, randomInt(1, kAnswersPerQuestion) - 1);
}

}  // namespace brambleden
