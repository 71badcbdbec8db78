/*
 * Plays a finger and a keyboard against a scroll view with buttons and against a text field.
 * Touches go in at world positions, and the tests read back which buttons were tapped, how far the
 * content moved, and what the field holds or draws. The positions follow from the layout set up in
 * the fixtures, so moving a widget there means working them out anew.
 */
#include "engine/ports/graphics.h"
#include "engine/widgets/button.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text_field.h"
#include "tests/support/game_test.h"

namespace brambleden {
namespace {

// A list of 100 x 200 at (100, 100), with a button near its top and one below its lower edge.
class ListTest : public GameTest {
protected:
    ListTest() {
        list.setPosition({100, 100});
        for (const int y : {950, 750}) {
            Button& button = list.content().add<Button>("CloseNormal.png");
            button.setPosition({50, y});
            button.onTap([this, y] { tapped.push_back(y); });
        }
    }
    // The content is 1000 high in a window of 200, so at its top it stands at -800. This counts
    // from 0 there to 800 at the lower end.
    double scrolled() const { return list.content().position().y + 800; }

    static constexpr Vec2 kOnButton{150, 250};
    ScrollView& list = open().add<ScrollView>(Size{100, 200}, Size{100, 1000});
    std::vector<int> tapped;
};

TEST_F(ListTest, AButtonIsHitOnlyWhereItCanBeSeenAndUsed) {
    // The lower button stands here, at 100 - 800 + 750 = 50, but outside the window of the list,
    // which starts at 100.
    tap({150, 50});
    list.setEnabled(false);
    tap(kOnButton);
    list.setEnabled(true);
    list.setVisible(false);
    tap(kOnButton);
    EXPECT_THAT(tapped, IsEmpty());

    list.setVisible(true);
    list.setTouchEnabled(false);
    // The finger moves 15 but stays on the button, whose half height is 20. A list that takes no
    // touches leaves this a tap.
    drag(kOnButton, kOnButton + Vec2{0, 15});
    EXPECT_THAT(tapped, ElementsAre(950));
    EXPECT_EQ(scrolled(), 0);
}

TEST_F(ListTest, ADragScrollsAndIsNoTapButAWobbleIs) {
    drag(kOnButton, kOnButton + Vec2{3, 4});
    EXPECT_THAT(tapped, ElementsAre(950));

    drag(kOnButton, kOnButton + Vec2{0, 30});
    EXPECT_EQ(tapped.size(), 1u);
    EXPECT_GE(scrolled(), 30);
}

TEST_F(ListTest, AFlingGlidesOnAndStopsAtTheEnd) {
    drag({110, 110}, {110, 290}, 6);
    const double atRelease = scrolled();
    play(3);
    EXPECT_GT(scrolled(), atRelease + 100);

    drag({110, 110}, {110, 900}, 6);
    play(3);
    EXPECT_EQ(scrolled(), 800);

    list.scrollTo(ScrollView::Edge::Top, 0.5);
    play(0.25);
    // Half the time is over, yet far less than half of the 800 is left: the movement starts fast
    // and slows down.
    EXPECT_LT(scrolled(), 100);
    play(0.25);
    EXPECT_EQ(scrolled(), 0);
}

TEST_F(ListTest, BeingCoveredUnderTheFingerIsNoTap) {
    down(kOnButton);
    director().pushScene([] { return Scene::holding<Layer>("Cover"); });
    up();
    EXPECT_THAT(tapped, IsEmpty());
}

class TextFieldTest : public GameTest {
protected:
    TextFieldTest() { field.setPosition({300, 300}); }
    TextField& field = open().add<TextField>(Size{200, 50});
};

TEST_F(TextFieldTest, TakesTypingOnlyWhileItHasTheFocus) {
    field.setPlaceholder("College");
    engine->typeText("a");
    EXPECT_THAT(texts(), ElementsAre("College"));

    tap({300, 300});
    EXPECT_TRUE(seen.textInput);
    engine->typeText("b");
    tap({600, 600});
    EXPECT_FALSE(seen.textInput);
    engine->typeText("c");
    field.setEnabled(false);
    tap({300, 300});
    engine->typeText("d");
    EXPECT_THAT(texts(), ElementsAre("b"));
}

TEST_F(TextFieldTest, CountsAndDeletesWholeCharactersAndRefusesWhatDoesNotBelong) {
    tap({300, 300});
    field.setMaxLength(3);
    // Refused are a lead byte without its follower, the line break, an encoded surrogate and an
    // overlong form. The three characters left fill the field, so the x finds no room.
    engine->typeText(
        "\xC3"
        "é\n\xED\xA0\x80€\xC0\xAF😀x");
    EXPECT_EQ(field.text(), "é€😀");
    engine->keyReleased(Key::Backspace);
    EXPECT_EQ(field.text(), "é€");

    field.setText("");
    field.setInputMode(TextField::InputMode::Numeric);
    engine->typeText("1a 9");
    EXPECT_EQ(field.text(), "19");
}

TEST_F(TextFieldTest, ALongTextIsDrawnOnlyInsideTheBox) {
    tap({300, 300});
    engine->typeText(std::string(60, 'W') + "é");
    play(0.1);
    const std::vector<Vertex>& vertices = engine->render().vertices;
    ASSERT_THAT(vertices, Not(IsEmpty()));
    for (const Vertex& corner : vertices) {
        // The field is 200 wide around 300, and 60 letters would reach far beyond it. The margin
        // allows for rounding.
        EXPECT_GE(corner.x, 200 - 0.01);
        EXPECT_LE(corner.x, 400 + 0.01);
    }
}

}  // namespace
}  // namespace brambleden
