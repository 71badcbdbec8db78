/*
 * Plays the manager's call from the answered phone to the hanging up. answerTo() stores the news
 * and the final callback, and returns a drag whose drop stops the ringing and whose arrival calls
 * answer(). Her phone gestures then run for 2.5 seconds before talk() builds the dialogue.
 */
#include "scenes/story/round_two/managers_call.h"

#include "app/kit/conversation.h"
#include "app/saved.h"

namespace brambleden {

ManagersCall::ManagersCall(SceneFrame& scene, LivingRoom& room)
    : scene_(scene),
      room_(room),
      manager_(scene.add<SpeechBubble>(Tail::Right, Vec2{748, 584}, BubbleStyle{.fontSize = 27})) {}

PropDrag ManagersCall::answerTo(std::vector<Line> news, Callback then) {
    news_ = std::move(news);
    then_ = std::move(then);
    PropDrag drag = PropDrag::fromTable(room_.phone, [this] { answer(); });
    drag.onDrop = [this] { ringing_.stop(); };
    return drag;
}

void ManagersCall::answer() {
    room_.heroine.playInTurn({"Phone_S_1", "Phone_S_2", "Phone_S_3"});
    Gen.PlayCompPar(scene_, {255, 485});
    scene_.run(sequence(wait(2.5), call([this] { talk(); })));
}

void ManagersCall::talk() {
    SpeechBubble& heroine = room_.bubble;
    heroine.setLips(room_.phoneLips());

    const std::string introduction = format(
        "Hello, My name is philipe. I am talking from a glimmerfest. Can i talk with miss %s. ",
        firstName().c_str());
    std::vector<Turn> turns{
        {heroine, {"Hello, who are you ? ", "R2V5MainGirl1.mp3"}},
        {manager_, {introduction, NamedVoiceClip("R2V5PhilipeName%s.mp3")}},
        {heroine, {"Yes, speak up. ", "R2V5MainGirl2.mp3"}},
    };
    for (const Line& line : news_) {
        // The bubbles are compared by address. She speaks last in the greetings, so with two lines
        // of news the first goes to him and the second to her.
        const bool sheSpokeLast = &turns.back().bubble == &heroine;
        turns.push_back({sheSpokeLast ? manager_ : heroine, line});
    }
    LineChain(0.5, turns, [this] { hangUp(); });
}

void ManagersCall::hangUp() {
    // The phone lips set in talk() are cleared before the leg goes on with the same bubble.
    room_.bubble.setLips({});
    then_();
}

}  // namespace brambleden
