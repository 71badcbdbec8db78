/*
 * Supplies the interview's quiz with its questions, kept in one constant table that is handed out
 * whole as a QuizBank.
 */
#include "scenes/events/interview_questions.h"

namespace brambleden {
namespace {

// A record holds the question, its four choices and the number of the right choice, counted from
// 1. In the first record 3 stands for "Seven", the third choice, which a zero-based array has at
// index 2. Whoever reorders the choices of a question must change its number to match, since
// nothing here ties the number to the text.
constexpr QuizRecord kQuestions[] = {
    {"How many days are there in a week? ", {"Eight", "Five", "Seven", "Six"}, 3},
    {"What should be the age of the candidate? ",
     {"15 to 20 years", "18 to 24 years", "20 to 30 years", "10 to 20 years"},
     2},
    {"What language should the candidates speak? ",
     {"Hindi & english", "Gujarati & English", "Arabic & Hindi", "Russian & French"},
     1},
    {"What is the factor for the top model? ", {"Weight", "Nationality", "Education", "Height"}, 4},
    {"What must the competitors have? ", {"Passbook", "Passport", "Bank balance", "Property"}, 2},
    {"Which of the following depends on beauty? ",
     {"The soul", "The spirit", "The mind", "The eye"},
     3},
    {"What is beauty? ",
     {"A thing of joy forever", "Everywhere in America", "Lost forever", "Short-lived"},
     1},
    {"What should be the height of the top model? ",
     {"Less than 5.5 inches", "More than 5.5 inches", "3 to 5 inches", "5 inche"},
     2},
    {"What should we do to make life beautiful? ",
     {"Do good work", "Take rest", "Earn much wealth", "Have happy thoughts"},
     4},
    {"_____ is any particular characteristic as look in apparel as accessories. ",
     {"Acceptance", "Change", "Taste", "Style"},
     4},
    {"What is the third phase of the fashion cycle? ",
     {"Acceptance phase", "Rejection Phase", "Introduction Phase", "Decline Phase"},
     2},
    {"_____ is the identity of the manufacturer or a distributor of an item either by name, term, "
     "sign, symbol or combination of these. ",
     {"Couture", "Boutique", "Brand", "Collection"},
     3},
    {"What is the creator of design called? ",
     {"Designer", "Stylist", "Co-ordinator", "Samplist"},
     1},
    {"What is the first phase of the fashion cycle? ",
     {"Peak Phase", "Acceptance Phase", "Rejection phase", "Introductory Phase"},
     4},
    {"What do we need to cover our body? ", {"Clothes", "Gloves", "Hat", "Socks"}, 1},
    {"Which is not a font style? ", {"Regular", "Superscript", "Bold", "Italic"}, 2},
    {"Which line is the line of force and beauty? ",
     {"Straight line", "Curved line", "Tangent line", "Depend upon context"},
     2},
    {"What will refer to a cool combination? ",
     {"Gray and blue", "Pink and blue", "Brown and yellow", "Depend upon context"},
     1},
    {"A summary of your qualifications for a job is called? ",
     {"Job application", "Career", "Resume", "Appoinment letter"},
     3},
    {"Which item is added to the clothes for the decor look? ",
     {"Belt", "Accessories", "Jewellery", "Shoe and socks"},
     2},
};
// Breaks the build if so many questions are removed that the table can no longer fill a single
// round with different ones. Adding questions needs no change here, as the size is taken from the
// table itself.
static_assert(std::size(kQuestions) >= kQuestionsPerRound);

}  // namespace

// The array converts to the bank on return. It has static storage, so it stays valid for the whole
// run, even for a bank that merely refers to it.
QuizBank interviewQuestions() {
    return kQuestions;
}

}  // namespace brambleden
