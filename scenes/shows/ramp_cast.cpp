/*
 * Builds the models and the host of a ramp show and plays their walks and talks. A model is a pair
 * of figures, front and back, of which at most one is meant to be seen at a time; walkOff changes
 * from one to the other. The host speaks through a bubble that runs his lines as actions, and the
 * interview fits them around the heroine's own bubble by timed waits.
 */
#include "scenes/shows/ramp_cast.h"

#include "app/look/rival_look.h"
#include "scenes/shows/stage_doors.h"

namespace brambleden {
namespace {

constexpr char kHostIdle[] = "Idle_mike";
constexpr char kHostTalk[] = "Lipsing_mike_s_1";
constexpr double kHostHold = 1;

Model addModel(Node& stage, const std::string& name, const Model::Marks& marks) {
    const Model model{addPerformer(stage, name, marks.entrance),
                      addPerformer(stage, kBackView, marks.turn, kWalking)};
    model.back.setZ(3);
    model.back.setVisible(false);
    return model;
}

// Works on the heroine's own two figures: props are hidden on her front, and yoga pieces on her
// back.
void HideOtherGirlSlot(const Model& heroine) {
    for (const std::string_view prop : kPropSlots) heroine.front.hideSlot(prop);
    MakeupCarry(heroine.front, Lips::Painted);
    for (const std::string_view piece : kYogaOutfit) heroine.back.hideSlot(piece);
}

}  // namespace

Model Model::heroine(Node& stage, const Marks& marks) {
    const Model model = addModel(stage, kMainGirl, marks);
    wearRampOutfit(model.front, model.back);
    HideOtherGirlSlot(model);
    return model;
}

Model Model::rival(Node& stage, int number, const Marks& marks, Lips lips) {
    const Model model = addModel(stage, format("QRT0810_girl_%i", number), marks);
    RivalLook(model.front, model.back, number, lips);
    model.front.setVisible(false);
    return model;
}

void Model::walkOff(const Action& route, double aside, Callback then) const {
    // The back is not moved here. It sets off from the turn mark where addModel put it, so the
    // change looks right only if the front is standing there.
    front.setVisible(false);
    back.setVisible(true);
    // The actions hold the figure and not the Model, which need not outlive the walk. Her z
    // changes only when the route ends, so that she is behind the doors while she steps aside; the
    // callback comes after those 2 seconds.
    back.run(sequence(route, call([&girl = back] { girl.setZ(kBehindDoorsZ); }),
                      moveBy(2, {aside, 0}), hide(), call(std::move(then))));
}

RampHost::RampHost(Node& stage, const Places& places)
    : figure_(addPerformer(stage, "QRT0810_anchor_b", places.spot, kHostIdle)),
      bubble_(stage.add<SpeechBubble>(
          Tail::RightOfCentre, places.bubble,
          BubbleStyle{.z = 5, .openScale = 0.9, .lips = {&figure_, kHostTalk, kHostIdle}})) {
    figure_.setZ(2);
    figure_.hideSlot("Bouquet");
}

Action RampHost::line(const Speech& speech, Callback afterTyping) const {
    return bubble_.BubbleLine({.text = speech.text,
                               .clip = speech.clip,
                               .hold = kHostHold,
                               .typing = speech.typing,
                               .afterTyping = std::move(afterTyping)});
}

void RampHost::say(double delay, const Speech& speech, Callback then) const {
    bubble_.run(sequence(wait(delay), line(speech), call(std::move(then))));
}

void RampHost::interview(Figure& heroine, SpeechBubble& herBubble, const Questions& questions,
                         Callback then) const {
    const Callback holdOutMicrophone = [this] {
        figure_.playInTurn({"Lipsing_mike_s_2", "Lipsing_mike_s_3"});
    };
    const Action finishAnswer =
        sequence(wait(1.5), call([this, &heroine] { takeMicrophoneBack(heroine); }));
    const Line answer{.text = questions.answer,
                      .clip = NamedVoiceClip("MainGirl%s.mp3"),
                      .hold = 2,
                      .restClip = "MainGirlSnd16.mp3",
                      .lips = LipSync{&heroine, "Lipsing_d_lips"},
                      .afterTyping = [&heroine, finishAnswer] { heroine.run(finishAnswer); }};

    // Her answer runs on her own bubble, and this sequence does not wait for it. The pause of 3.5
    // seconds plus the answer's lineTime stands in for its end, so it has to be retimed along with
    // her delay of 1 or hold of 2.
    bubble_.run(sequence(wait(1), line(questions.question, holdOutMicrophone),
                         call([&herBubble, answer] { herBubble.say(1, answer); }),
                         wait(3.5 + lineTime(answer.text)), line(questions.thanks),
                         call(std::move(then))));
}

void RampHost::takeMicrophoneBack(Figure& heroine) const {
    heroine.play(kStanding);
    figure_.playInTurn({"Lipsing_mike_s_4", kHostIdle});
}

}  // namespace brambleden
