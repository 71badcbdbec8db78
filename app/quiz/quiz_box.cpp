/*
 * Builds the quiz panel out of sprites and labels and plays its movements. The constructor fills
 * slots_ and dots_ once, and the other methods then find their parts by index. Steps that take
 * time hand control back through a callback, so the caller can wait for a movement to end before
 * it goes on.
 */
#include "app/quiz/quiz_box.h"

#include "app/kit/hud.h"
#include "app/kit/motions.h"
#include "app/kit/typewriter.h"
#include "app/sounds.h"

namespace brambleden {
namespace {

constexpr double kFontSize = 25;
constexpr double kTravel = 500;
constexpr Vec2 kSlotPlaces[kAnswersPerQuestion] = {{195, 82}, {575, 82}, {195, 25}, {575, 25}};

// The pictures stand in the order of the Mark enumerators, whose values serve as the index.
constexpr const char* pictureOf(QuizBox::Mark mark) {
    constexpr const char* kPictures[] = {"InterQueBoxM.png", "InterQueBoxT.png",
                                         "InterQueBoxF.png"};
    return kPictures[static_cast<int>(mark)];
}

Action slide(const char* sound, double distance) {
    return sequence(wait(1), gatedSound(sound), moveBy(0.5, {0, distance}));
}

Label& addText(Node& parent, Vec2 position, Size box) {
    Label& label = Gen.createLabel(parent, "", kPosterFont, position, kFontSize, kWhite, 1);
    label.setBox(box);
    label.setAlignment(Align::Start, Align::Centre);
    return label;
}

}  // namespace

QuizBox::QuizBox(ProgressDots dots)
    : Sprite("InterQueBox.png"),
      next_(Gen.GetSprite(*this, 0, kNextButton, {698, 265})),
      question_(addText(*this, {384, 160}, {665, 75})) {
    // This is kTravel below the resting place: rise() adds 500, which brings the panel to
    // ToolPosI5 + 30.
    setPosition({384, ToolPosI5 - 470});
    setZ(5);
    for (const Vec2 place : kSlotPlaces) addSlot(place);
    if (dots == ProgressDots::Without) return;
    for (int dot = 0; dot < kQuestionsPerRound; ++dot) addDot({155 + 50 * dot, 225});
}

// The label is one line high and stops short of the tick or cross, so a long answer shrinks to fit.
void QuizBox::addSlot(Vec2 position) {
    Sprite& box = Gen.GetSprite(*this, 1, pictureOf(Mark::Right), position, 0, 0);
    slots_.push_back({box, addText(box, box.centre() - Vec2{9, 0}, {312, 36})});
}

void QuizBox::addDot(Vec2 position) {
    // The mark is a child of its socket, so it swells along with it in markDot().
    Sprite& socket = Gen.GetSprite(*this, 1, "InterQueRnd.png", position);
    dots_.push_back({socket, Gen.GetSprite(socket, 1, "InterQueRndF.png", socket.centre(), 0, 0)});
}

void QuizBox::rise() {
    run(slide(kEntrySound, kTravel));
}

void QuizBox::sink(Callback then) {
    run(sequence(slide(kExitSound, -kTravel), call(std::move(then))));
}

void QuizBox::typeQuestion(const std::string& question, Callback then) {
    // The callback moves into the action, and the lambda keeps its own copy of that action,
    // because the typing ends long after this method has returned.
    const Action pause = sequence(wait(1), call(std::move(then)));
    TypewriterReveal(question_, question, {}, [this, pause] { question_.run(pause); });
}

void QuizBox::showAnswer(int slot, const std::string& answer) {
    // Slot 1 with the answer Blue reads "B : Blue", and answerText() returns it in that form.
    slots_[slot].label.setText(format("%c : %s", 'A' + slot, answer.c_str()));
}

void QuizBox::mark(int slot, Mark mark) {
    slots_[slot].box.setPicture(pictureOf(mark));
    slots_[slot].box.setOpacity(255);
}

void QuizBox::markDot(int question, bool scored) {
    // A panel without dots ignores the call, so the round need not know which kind it has.
    if (dots_.empty()) return;
    const Dot& dot = dots_[question];
    // A miss keeps the picture that addDot() gave the mark.
    if (scored) dot.mark.setPicture("InterQueRndT.png");
    dot.socket.run(sequence(scaleTo(0.2, 1.5), scaleTo(0.3, 1)));
    dot.mark.run(fadeIn(0.2));
}

void QuizBox::offerNext(Callback ready) {
    next_.run(sequence(scaleTo(0.2, 1), call(std::move(ready))));
}

void QuizBox::pressNext() {
    next_.run(sequence(PressBounce(), scaleTo(0.2, 0)));
    question_.setText("");
    // The boxes keep their last picture while they are clear; mark() replaces it before it shows a
    // box again.
    for (const Slot& slot : slots_) {
        slot.label.setText("");
        slot.box.setOpacity(0);
    }
}

std::optional<int> QuizBox::slotAt(Vec2 point) const {
    for (int slot = 0; slot < kAnswersPerQuestion; ++slot) {
        // The boxes are children of the panel, so the point is first taken into the panel's
        // coordinates. A box is found while it is still clear, which is how an unmarked answer can
        // be tapped.
        if (slots_[slot].box.contains(onPanel(point))) return slot;
    }
    return std::nullopt;
}

}  // namespace brambleden
