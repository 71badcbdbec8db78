/*
 * Checks the scene graph by what it finally yields: places in the world, bounding boxes, text
 * layouts and the triangles of a rendered frame. Each test hangs nodes on one stage and compares
 * them with numbers worked out by hand from the sizes of the test pictures and of the test font.
 * Where the shape of the triangles does not matter, paintedArea adds them up, so clipping and
 * progress are judged by how much they leave.
 */
#include <cmath>

#include "engine/graph/label.h"
#include "engine/ports/graphics.h"
#include "engine/widgets/progress.h"
#include "tests/support/game_test.h"

namespace brambleden {
namespace {

class GraphTest : public GameTest {
protected:
    // At this size one unit of the stage is one pixel, so expected areas can be worked out from
    // node sizes.
    GraphTest() { seen.viewSize = {768, 1024}; }

    // How many pixels the screen's triangles cover, overlaps counted twice.
    double paintedArea() {
        const DrawList& list = engine->render();
        double area = 0;
        for (const DrawList::Batch& batch : list.batches) {
            for (int i = batch.firstIndex; i < batch.firstIndex + batch.indexCount; i += 3) {
                const auto corner = [&](int k) {
                    // Indices count from the first vertex of their batch, not of the whole list.
                    return list.vertices[batch.firstVertex + list.indices[i + k]];
                };
                const Vertex a = corner(0), b = corner(1), c = corner(2);
                // Half the cross product of two sides. The absolute value lets mirrored triangles
                // count as well.
                area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
            }
        }
        return area;
    }

    Node& stage = open();
};

TEST_F(GraphTest, ChildrenCountFromTheParentsCornerAndTurnClockwise) {
    Node& parent = stage.add();
    parent.setSize({200, 100});
    parent.setAnchor({0.5, 0.5});
    parent.setPosition({300, 300});
    EXPECT_THAT(parent.toWorld({0, 0}), IsAbout(Vec2{200, 250}));

    parent.setRotation(90);
    parent.setScale(2);
    // (200, 50) lies 100 to the right of the anchor; doubled that is 200, and turned clockwise it
    // points down, to 300 - 200 = 100.
    EXPECT_THAT(parent.toWorld({200, 50}), IsAbout(Vec2{300, 100}));
    EXPECT_NEAR(parent.boundingBox().width, 200, 1e-6);
    EXPECT_NEAR(parent.boundingBox().height, 400, 1e-6);

    stage.setScale(0.5);
    EXPECT_THAT(stage.toWorld({384, 512}), IsAbout(Vec2{384, 512}));
}

TEST_F(GraphTest, EdgesAreInsideAndNothingIsHitAtOrUnderScaleZero) {
    Node& popup = stage.add();
    Node& button = popup.add();
    button.setSize({40, 40});
    EXPECT_TRUE(button.contains({40, 0}));
    EXPECT_FALSE(button.contains({40.1, 0}));

    popup.setScale(0);
    EXPECT_FALSE(button.contains({0, 0}));
    EXPECT_FALSE(button.isTouchableAt({0, 0}));
    EXPECT_FALSE(popup.contains({0, 0}));
}

TEST_F(GraphTest, PicturesAndTextStandOnTheirMiddleAndANewPictureResizes) {
    Sprite& sprite = stage.add<Sprite>("CloseNormal.png");
    sprite.setPosition({100, 100});
    EXPECT_EQ(sprite.boundingBox(), Rect(80, 80, 40, 40));
    sprite.setPicture("UI_Next.png");
    // The new picture is 96 x 98, so the box starts 48 left of the position and 49 below it.
    EXPECT_EQ(sprite.boundingBox(), Rect(52, 51, 96, 98));

    Label& label = stage.add<Label>("aaaa", kSystemFont, 20);
    label.setPosition({100, 100});
    EXPECT_EQ(label.boundingBox(), Rect(80, 90, 40, 20));
}

TEST_F(GraphTest, ATintStaysWithItsNode) {
    Sprite& sprite = stage.add<Sprite>("CloseNormal.png");
    sprite.setPosition({300, 300});
    sprite.setTint({200, 0, 0});
    sprite.add<Sprite>("CloseNormal.png").setPosition({20, 20});
    const std::vector<Vertex>& vertices = engine->render().vertices;
    ASSERT_EQ(vertices.size(), 8u);
    EXPECT_EQ(vertices.front().color, Color(200, 0, 0));
    EXPECT_EQ(vertices.back().color, kWhite);
}

TEST_F(GraphTest, DrawsByZThenByArrivalWithOpacityNotPassedOn) {
    const auto addLayer = [](Node& parent, std::uint8_t number, int z) -> Node& {
        Node& layer = parent.add<ColorLayer>(Color{number, 0, 0}, Size{10, 10});
        layer.setZ(z);
        return layer;
    };
    Node& parent = addLayer(stage, 1, 0);
    parent.setOpacity(100);
    Node& mover = addLayer(parent, 2, 1);
    addLayer(parent, 3, 0);
    addLayer(parent, 4, -1);
    // This hides 5, the parent, and its child 6 has to vanish with it.
    addLayer(addLayer(parent, 5, 0), 6, 0).parent()->setVisible(false);
    // Changing z makes the node the latest arrival, so 2 is painted after 3 although it was added
    // before.
    mover.setZ(0);

    std::vector<std::pair<int, int>> painted;
    const std::vector<Vertex>& vertices = engine->render().vertices;
    for (std::size_t i = 0; i < vertices.size(); i += 4)
        painted.emplace_back(vertices[i].color.r, vertices[i].color.a);
    using testing::Pair;
    EXPECT_THAT(painted, ElementsAre(Pair(4, 255), Pair(1, 100), Pair(3, 255), Pair(2, 255)));
}

TEST_F(GraphTest, ClipsAlsoWhenTurnedAndScaled) {
    ClipNode& clip = stage.add<ClipNode>(Rect{0, 0, 100, 50});
    clip.setPosition({300, 500});
    clip.setRotation(30);
    clip.setScale(-2, 2);
    clip.add<ColorLayer>(kWhite, Size{500, 500}).setPosition({-100, -100});
    // The child covers the clip wholly, so 100 x 50 doubled both ways remains, whatever the turn.
    // The area comes from the vertices, so the triangles themselves have to be cut.
    EXPECT_NEAR(paintedArea(), 200 * 100, 1);
}

TEST_F(GraphTest, ProgressShowsItsShare) {
    for (const auto fill :
         {Progress::Fill::Rightwards, Progress::Fill::Upwards, Progress::Fill::Clockwise}) {
        Progress& progress = open().add<Progress>("CloseNormal.png", fill);
        progress.setPosition({300, 300});
        for (const double percentage : {0.0, 12.5, 75.0, 140.0}) {
            progress.setPercentage(percentage);
            // Of the 1600 pixels, 12.5 percent leave 200 and 75 percent 1200; 140 counts as 100.
            EXPECT_NEAR(paintedArea(), 40 * 40 * std::min(percentage, 100.0) / 100, 0.1);
        }
    }
}

// The test font's letters are half an em wide.
TEST_F(GraphTest, ALabelWrapsInItsBoxAndShrinksToFitIt) {
    Label& label = stage.add<Label>("aaaa bbbb cc\ndd", kSystemFont, 20);
    EXPECT_EQ(label.size(), Size(120, 40));

    // At 10 a letter, "aaaa bbbb" needs 90, so "cc" moves to a second line and "dd" makes a third:
    // 60 high, which just fits. Centring 90 in 100 puts the first pen at 5.
    label.setBox({100, 60});
    label.setAlignment(Align::Centre);
    EXPECT_EQ(label.layout().fontSize, 20);
    EXPECT_THAT(label.layout().letters.front().pen, IsAbout(Vec2{5, 44}));
    EXPECT_THAT(label.layout().letters.back().pen, IsAbout(Vec2{50, 4}));

    for (const char* tooMuch :
         {"one two three four five six seven eight nine", "unbreakablylongword"}) {
        label.setText(tooMuch);
        const TextLayout& layout = label.layout();
        EXPECT_LT(layout.fontSize, 20);
        for (const TextLayout::Letter& letter : layout.letters) {
            // The pen is where a letter starts, so taking its width of half an em off the box
            // keeps its right edge inside too.
            EXPECT_TRUE(Rect(0, 0, 100 - layout.fontSize / 2, 60).contains(letter.pen)) << tooMuch;
        }
    }
}

// Letters are painted with about as many texels as the screen has pixels for them.
TEST_F(GraphTest, LettersAreSharpAtTheSizeOfTheWindow) {
    constexpr double kTestFontPage = 256;
    Label& label = stage.add<Label>("a", kSystemFont, 20);
    label.setPosition({300, 300});
    label.setScale(1.5);
    for (const double zoom : {0.5, 1.0, 3.0}) {
        seen.viewSize = {768 * zoom, 1024 * zoom};
        const std::vector<Vertex>& corners = engine->render().vertices;
        ASSERT_EQ(corners.size(), 4u);
        const auto [low, high] = std::ranges::minmax(corners, {}, &Vertex::y);
        const double pixels = high.y - low.y;
        // v runs from 0 to 1 over the page. Fewer texels than pixels would blur the letter, and
        // the upper bound of a quarter more keeps it from being drawn needlessly large.
        const double texels = std::abs(high.v - low.v) * kTestFontPage;
        EXPECT_NEAR(pixels, 30 * zoom, 0.01);
        EXPECT_GE(texels, pixels - 0.01) << zoom;
        EXPECT_LT(texels, pixels * 1.25) << zoom;
    }
}

TEST_F(GraphTest, ATypedLineShowsEachLetterWhereTheWholeLinePutsIt) {
    Label& label = stage.add<Label>("one two three four five six seven", kSystemFont, 20);
    label.setPosition({300, 300});
    label.setBox({100, 60});
    ASSERT_LT(label.layout().fontSize, 20);
    // This is a copy, so the second render cannot change what the first one gave.
    const std::vector<Vertex> whole = engine->render().vertices;
    // The cut falls after the "t" of "three". Laid out alone, "one two t" would fit at size 20 and
    // its letters would stand elsewhere.
    label.reveal(9);
    const std::vector<Vertex>& typed = engine->render().vertices;
    ASSERT_GT(typed.size(), 0u);
    ASSERT_LT(typed.size(), whole.size());
    for (std::size_t i = 0; i < typed.size(); ++i) {
        EXPECT_EQ(Vec2(typed[i].x, typed[i].y), Vec2(whole[i].x, whole[i].y)) << i;
    }
}

}  // namespace
}  // namespace brambleden
