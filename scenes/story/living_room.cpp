/*
 * Sets out the room from a style and moves the heroine between resting and thinking. Her poses are
 * queued on the figure, while the timing of a thought runs on the bubble. Members are initialised
 * in the order of the header, so she is added before the table, and the things on it after that.
 */
#include "scenes/story/living_room.h"

namespace brambleden {

LivingRoom::LivingRoom(SceneFrame& scene, const RoomStyle& style)
    : heroine(Gen.GetSkeletonAnimation(scene, 1, "QRT0810_sitting_g", {245, 220}, style.animation)),
      table(Gen.GetSprite(scene, 1, "S2Hm2Table.png", {325, 180})),
      laptop(Gen.GetSprite(scene, 1, "S2Hm2LaptopP.png", style.table.laptop)),
      tablet(Gen.GetSprite(scene, 1, "S2Hm2Tablet.png", style.table.tablet)),
      phone(Gen.GetSprite(scene, 1, "S2Hm2Phone.png", style.table.phone)),
      bubble(scene.add<SpeechBubble>(Tail::LeftOfCentre, Vec2{206, 560},
                                     BubbleStyle{.fontSize = style.fontSize})) {
    scene.background().setPicture("S2Hm2BG.png");
    // The figure comes with the pimple, so a clear skin is the case that needs work.
    if (style.skin == Skin::Clear) heroine.hideSlot("pimple");
}

// With a delay of 1 the first line starts after 1 + 0.5 = 1.5 seconds, and each line is followed
// by a pause of 0.5. `then` is called as she starts to sit back, not when she has finished.
void LivingRoom::think(double delay, const std::vector<Line>& lines, Callback then) {
    const auto begin = [this] { heroine.playInTurn({"Thinking_s_1", "Thinking_s_2"}); };
    std::vector<Action> terms{wait(delay), call(begin), wait(0.5)};
    for (const Line& line : lines) terms.push_back(sequence(bubble.BubbleLine(line), wait(0.5)));
    terms.push_back(call([this] { stopThinking(); }));
    terms.push_back(call(std::move(then)));
    bubble.run(sequence(std::move(terms)));
}

void LivingRoom::fallToThinking() {
    heroine.playInTurn({"Idle_eb_normal", "Thinking_s_1", "Thinking_s_2"});
}

void LivingRoom::stopThinking() {
    heroine.playInTurn({"Thinking_s_3", "Idle_eb_normal"});
}

}  // namespace brambleden
