// The toolkit's hints: the pointers that show the player where to tap or drag.
#include "app/toolkit.h"

namespace brambleden {
namespace {

constexpr char kHand[] = "Indication.png";
// The anchor is the spot of the picture, in fractions of its size, that lies on the hinted point.
// These put the fingertip there instead of the middle of the hand.
constexpr Vec2 kTappingFingertip{0.1, 0.9};
constexpr Vec2 kDraggingFingertip{0.2, 0.9};
constexpr int kHintZ = 100;

// It waits off screen until its loop first places it.
Sprite& addHint(Node& parent, const std::string& picture, Vec2 anchor, int tag) {
    Sprite& hint = Gen.GetSprite(parent, 1, picture, OffscreenPos, kHintZ);
    hint.setAnchor(anchor);
    hint.setTag(tag);
    return hint;
}

Action tapping(Vec2 point) {
    // One tap takes 0.3 + 0.3 + 0.2 = 0.8 s.
    return forever(place(point), scaleTo(0.3, 1.1), scaleTo(0.3, 1), wait(0.2));
}

Action glide(Vec2 from, Vec2 to) {
    constexpr double kUnitsPerSecond = 600;
    // The time follows the distance, so the hand keeps one speed: 300 units take 0.5 s.
    return moveTo((to - from).length() / kUnitsPerSecond, to);
}

void setHintVisible(Node& parent, bool visible) {
    // Looks for the default tag only; hints with tags of their own keep their visibility.
    if (Node* hint = parent.childWithTag(Gen.kHintTag)) hint->setVisible(visible);
}

}  // namespace

void GeneratorClass2::SetScaleInstruction(Node& parent, Vec2 point, double delay) {
    // The wait stands outside the loop, so it delays the first tap and does not come back between
    // taps.
    addHint(parent, kHand, kTappingFingertip, kHintTag).run(sequence(wait(delay), tapping(point)));
}

void GeneratorClass2::SetScaleInstruction(Node& parent, Vec2 point, int tag, double) {
    addHint(parent, kHand, kTappingFingertip, tag).run(tapping(point));
}

void GeneratorClass2::SetMoveInstruction(Node& parent, Vec2 from, Vec2 to, double delay) {
    // The drag takes 0.8 s whatever the distance, unlike in the overload with a tag, where 960
    // units take 1.6 s.
    addHint(parent, kHand, kDraggingFingertip, kHintTag)
        .run(sequence(wait(delay), forever(place(from), moveTo(0.8, to), wait(0.3))));
}

void GeneratorClass2::SetMoveInstruction(Node& parent, Vec2 from, Vec2 to, int tag, double) {
    addHint(parent, kHand, kTappingFingertip, tag)
        .run(forever(place(from), glide(from, to), wait(0.3)));
}

void GeneratorClass2::SetDoubleMoveInstruction(Node& parent, Vec2 a, Vec2 b, Vec2 c, double delay) {
    // The hand passes b without a stop. With 300 units to b and 600 on to c, a round takes 0.1 +
    // 0.5 + 1 + 0.2 = 1.8 s.
    addHint(parent, kHand, kDraggingFingertip, kHintTag)
        .run(sequence(wait(delay),
                      forever(place(a), wait(0.1), glide(a, b), glide(b, c), wait(0.2))));
}

void GeneratorClass2::SetArrowInstruction(Node& parent, Vec2 point, int tag, double delay) {
    // The negative anchor lies below the picture, so the arrow hovers above its point.
    Sprite& arrow = addHint(parent, "arrowHint.png", {0.5, -0.2}, tag);
    arrow.setOpacity(0);
    arrow.run(
        sequence(wait(delay), fadeIn(0.2),
                 forever(place(point), moveBy(0.4, {0, -15}), moveBy(0.3, {0, 15}), wait(0.2))));
}

void GeneratorClass2::SetRoundInstruction(Node& parent, Vec2 point, int tag, double) {
    addHint(parent, "VK_1902020_CMN_UT_RedRoundHint.png", {0.5, 0.5}, tag)
        .run(forever(place(point), scaleTo(0.3, 1.2), scaleTo(0.3, 1)));
}

void GeneratorClass2::SetJumpInstruction(Node& parent, Vec2 point, double delay) {
    // A jump by {0, 0} lands where it began: two hops, 25 high, within 0.4 s.
    addHint(parent, "IndicationA.png", {0.5, 1}, kHintTag)
        .run(sequence(wait(delay), forever(place(point), jumpBy(0.4, {0, 0}, 25, 2), wait(0.5))));
}

void GeneratorClass2::ClearInstruction(Node& parent, int tag) {
    // One call removes one hint. If two were set with the same tag, the second needs another call.
    if (Node* hint = parent.childWithTag(tag)) hint->removeFromParent();
}

void GeneratorClass2::hide_indication(Node& parent) {
    setHintVisible(parent, false);
}

void GeneratorClass2::show_indication(Node& parent) {
    setHintVisible(parent, true);
}

}  // namespace brambleden
