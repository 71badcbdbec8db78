#include <cmath>

#include "engine/graph/label.h"
#include "engine/ports/graphics.h"
#include "engine/widgets/progress.h"
#include "tests/support/game_test.h"

namespace brambleden {
namespace {

class GraphTest : public GameTest {
protected:
    GraphTest() { seen.viewSize = {768, 1024}; }

    // How many pixels the screen's triangles cover, overlaps counted twice.
    double paintedArea() {
        const DrawList& list = engine->render();
        double area = 0;
        for (const DrawList::Batch& batch : list.batches) {
            for (int i = batch.firstIndex; i < batch.firstIndex + batch.indexCount; i += 3) {
                const auto corner = [&](int k) {
                    return list.vertices[batch.firstVertex + list.indices[i + k]];
                };
                const Vertex a = corner(0), b = corner(1), c = corner(2);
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
    addLayer(addLayer(parent, 5, 0), 6, 0).parent()->setVisible(false);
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
    EXPECT_NEAR(paintedArea(), 200 * 100, 1);
}

TEST_F(GraphTest, ProgressShowsItsShare) {
    for (const auto fill :
         {Progress::Fill::Rightwards, Progress::Fill::Upwards, Progress::Fill::Clockwise}) {
        Progress& progress = open().add<Progress>("CloseNormal.png", fill);
        progress.setPosition({300, 300});
        for (const double percentage : {0.0, 12.5, 75.0, 140.0}) {
            progress.setPercentage(percentage);
            EXPECT_NEAR(paintedArea(), 40 * 40 * std::min(percentage, 100.0) / 100, 0.1);
        }
    }
}

// The test font's letters are half an em wide.
TEST_F(GraphTest, ALabelWrapsInItsBoxAndShrinksToFitIt) {
    Label& label = stage.add<Label>("aaaa bbbb cc\ndd", kSystemFont, 20);
    EXPECT_EQ(label.size(), Size(120, 40));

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
            EXPECT_TRUE(Rect(0, 0, 100 - layout.fontSize / 2, 60).contains(letter.pen)) << tooMuch;
        }
    }
}

}  // namespace
}  // namespace brambleden
