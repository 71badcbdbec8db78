/*
 * Drives the entry form in both places where it appears, the tablet of the first round and the
 * laptop page of the second. The fixture walks the story's hints up to the form, then fills it by
 * tapping fixed points and typing, so the helpers must run in that order. Most tests judge the
 * result by the texts, sounds and saves that follow. The last one reads the pixels of the drawn
 * pictures instead, to find where the fields and pickers really end and to tap there.
 */
#include "scenes/story/entry_form.h"
#include "app/drop_down_list.h"
#include "engine/widgets/text_field.h"
#include "tests/scenes/story/story_test.h"
#include "tests/support/paper.h"

namespace brambleden {
namespace {

using CustomDropDownListBox::DropDownList;

constexpr Vec2 kFirstName{235, 685};
constexpr Vec2 kLastName{530, 685};
constexpr Vec2 kAge{234, 570};
constexpr Vec2 kCollege{384, 260};
constexpr char kSubmit[] = "S1Clg3SubmitBtn.png";

// The options hang below the picker in steps of 30, and y grows upwards. Option 2 of the first
// name is at 685 - 90 = 595.
constexpr Vec2 row(Vec2 picker, int index) {
    return picker - Vec2{0, 30 * (index + 1)};
}

class EntryFormTest : public StoryTest {
protected:
    // Stops while the tablet still waits for its tap, so the form exists but is not open yet.
    void reachTablet() {
        open(SceneId::R1Story1, 3);
        followHint({50, 700});
        followHint({245, 875});
        playUntilHint();
    }

    void openForm() {
        reachTablet();
        followHint({290, 435});
        play(1);
    }

    // The list has to be opened by the first tap before the second can land on an option.
    void choose(Vec2 picker, int index) {
        tap(picker);
        tap(row(picker, index));
    }

    void write(Vec2 box, const char* text) {
        tap(box);
        engine->typeText(text);
        play(0.1);
    }

    // Fills in just what submitting needs, Gracie, Smith and a college; the age stays empty.
    void complete() {
        choose(kFirstName, 2);
        choose(kLastName, 4);
        write(kCollege, "é");
    }

    // The button is drawn either way and only its opacity tells, so the form must be on screen
    // when this is called.
    bool canSubmit() const { return drawn(kSubmit)->opacity() == 255; }

    void openApplication() {
        open(SceneId::R2Story1, 5);
        for (const Vec2 step : {Vec2{250, 490}, {245, 215}, {213, 268}, {660, 345}, {550, 650}}) {
            followHint(step);
        }
        followHint({530, 480});
    }
};

// What is drawn at a point of the scene, as the picture's file has it.
class Drawing {
public:
    // The topmost picture there.
    Drawing(Node& scene, Vec2 point) : scene_(scene), paper_(topmostAt(scene, point), 200) {}

    // The face of a field, and the page around it, are pale; an outline or an arrow is not.
    bool isPale(Vec2 point) const { return paper_.isPaleAt(scene_.toWorld(point)); }

    // How far the face reaches from the point that way before a line is drawn.
    double reach(Vec2 from, Vec2 way) const {
        // Goes outwards in half units and returns the first distance that is not pale. The limit
        // of 1000 ends the search where no line is met.
        double distance = 0;
        while (distance < 1000 && isPale(from + way * distance)) distance += 0.5;
        return distance;
    }

    // Every letter, across the middle of its line, stands on the face.
    bool bears(const Label& label) const {
        return paper_.isPaleAtAll(cornersOfLetters(label, kSystemFont, 0.1, 0.6));
    }

private:
    // Later matches replace earlier ones, so the picture visited last is the one returned. The
    // point is taken through world coordinates into each node's own, which lets it be compared
    // with the node's plain size whatever its place or scale. A visible picture must lie under the
    // point, as there is no result for none.
    static const Sprite& topmostAt(Node& scene, Vec2 point) {
        const Sprite* found = nullptr;
        scene.forEachVisible([&](Node& node) {
            auto* sprite = dynamic_cast<Sprite*>(&node);
            const Vec2 own = node.fromWorld(scene.toWorld(point));
            if (sprite && sprite->opacity() > 0 && Rect{{}, node.size()}.contains(own)) {
                found = sprite;
            }
        });
        return *found;
    }

    Node& scene_;
    Paper paper_;
};

// Where a node stands in the scene.
Rect areaOf(const Node& scene, const Node& node) {
    const auto place = [&](Vec2 corner) { return scene.fromWorld(node.toWorld(corner)); };
    // Two opposite corners are enough for a node that is not tilted.
    return Rect::enclosing({place({0, 0}), place({node.size().width, node.size().height})});
}

// Just inside the outline drawn round the middle of the area, on each side. The row across is
// clear of a picker's arrow, which stands on the middle one.
std::vector<Vec2> endsDrawnRound(const Drawing& drawing, const Rect& area) {
    // A quarter of the height above the centre: for an area 40 high, 10 above it.
    const Vec2 row = area.centre() + Vec2{0, area.height / 4};
    std::vector<Vec2> ends;
    for (const Vec2 way : {Vec2{-1, 0}, {1, 0}}) {
        // One unit short of the line, so a reach of 60.5 gives a point 59.5 away that is still on
        // the face.
        ends.push_back(row + way * (drawing.reach(row, way) - 1));
    }
    for (const Vec2 way : {Vec2{0, 1}, {0, -1}}) {
        ends.push_back(area.centre() + way * (drawing.reach(area.centre(), way) - 1));
    }
    return ends;
}

// The children of that kind that are shown.
template <class Kind>
std::vector<Kind*> shownChildren(const Node& parent) {
    // Looks at direct children only, and the pointers stay owned by the parent, so they must not
    // be kept after a scene is reopened.
    std::vector<Kind*> found;
    for (const auto& child : parent.children()) {
        if (auto* kind = dynamic_cast<Kind*>(child.get()); kind && kind->isVisible()) {
            found.push_back(kind);
        }
    }
    return found;
}

// The first text shown in it: a field's placeholder, or what a picker says.
Label& firstLabelIn(Node& node) {
    Label* first = nullptr;
    node.forEachVisible([&](Node& inside) {
        // The walk cannot be stopped early, so later labels are passed over once one is found. The
        // node must show at least one.
        if (!first) first = dynamic_cast<Label*>(&inside);
    });
    return *first;
}

TEST_F(EntryFormTest, SubmitNeedsBothNamesAndTheCollege) {
    openForm();
    choose(kFirstName, 2);
    write(kCollege, "é");
    EXPECT_FALSE(canSubmit());
    choose(kLastName, 4);
    play(0.1);
    EXPECT_TRUE(canSubmit());

    tap(kCollege);
    // The é is two bytes in UTF-8, and a single Backspace has to remove both for the college to
    // count as empty again.
    engine->keyReleased(Key::Backspace);
    play(0.1);
    EXPECT_FALSE(canSubmit());
    // A tap on the dimmed button must leave the tablet where it is.
    tapOn(kSubmit);
    play(2);
    EXPECT_TRUE(drawn("S1Clg3Tablet.png"));
}

TEST_F(EntryFormTest, SubmitShowsTheNamesAndClosesTheBoxes) {
    openForm();
    complete();
    // The age drops the letter and keeps two digits, so x193 becomes 19.
    write(kAge, "x193");
    forget();
    tapOn(kSubmit);
    // The second tap comes before any time has passed and must not submit again, hence the single
    // sound below.
    tapOn(kSubmit);
    // The boxes are closed by now, so the college still reads é afterwards.
    write(kCollege, "more");

    EXPECT_THAT(seen.sounds, ElementsAre("Other button.mp3"));
    EXPECT_THAT(texts(), testing::IsSupersetOf({"Gracie", "Smith", "19", "é"}));
    EXPECT_EQ(firstName(), "Gracie");
    EXPECT_THAT(seen.saves, IsEmpty());
    EXPECT_NEAR(playUntilHeard("MainGirlSnd4.mp3"), 2.3, kSlack);
}

TEST_F(EntryFormTest, SubmittingJustAfterASecondTapOnTheTabletLeavesNoPickerBehind) {
    openForm();
    complete();
    forget();
    // This tap lands on the tablet itself and starts its zoom again; submitting 0.1 s later
    // overlaps with that zoom, and no text may outlast it.
    tap({290, 410});
    play(0.1);
    EXPECT_THAT(seen.sounds, ElementsAre("Tap Button.mp3", "ZoomIn2.mp3"));
    tapOn(kSubmit);
    play(2);
    EXPECT_THAT(texts(), IsEmpty());
}

TEST_F(EntryFormTest, APickerOpensWhereItIsDrawnInEveryLayout) {
    for (const int banner : {0, 150}) {
        // Set before the scene opens, so that the layout is made for this banner height.
        seen.bannerHeight = banner;
        openForm();
        // A point 80 below the picker must not open it, while one near its right end must.
        // Together they catch a touch area shifted away from the drawing.
        tap(kFirstName - Vec2{0, 80});
        EXPECT_THAT(texts(), Not(Contains("Daisy")));
        tap(kFirstName + Vec2{98, 13});
        EXPECT_THAT(texts(), Contains("Daisy"));
    }
}

TEST_F(EntryFormTest, AFieldStillTakesTypingAfterTheLeaveDialogIsAnsweredNo) {
    openForm();
    write(kCollege, "Bramble");
    back();
    tapOn("AdPopupNo.png");
    play(1);
    engine->typeText(" Hall");
    // Back pressed twice must return to the form, with the field still taking what is typed.
    back();
    back();
    engine->typeText(" East");
    play(0.1);
    EXPECT_EQ(sceneName(), "R1Story1");
    EXPECT_THAT(texts(), Contains("Bramble Hall East"));
    EXPECT_TRUE(seen.textInput);
}

TEST_F(EntryFormTest, AnOpenPickerStaysForATapOnItsBoxAndClosesForOneElsewhere) {
    openForm();
    tap(kFirstName);
    tap(kFirstName);
    EXPECT_THAT(texts(), Contains("Bella"));
    // The tap that closes the first list also opens the second, whose Smith is then on show. No
    // first name may be chosen by it.
    tap(kLastName);
    EXPECT_THAT(texts(), Not(Contains("Bella")));
    EXPECT_THAT(texts(), testing::IsSupersetOf({"Select FirstName", "Smith"}));
    EXPECT_EQ(CharName[0], "");
}

TEST_F(EntryFormTest, HiddenPickersAndBoxesTakeNoTouches) {
    reachTablet();
    // These taps go where the picker and the box will stand once the form is open. Nothing may be
    // chosen, no keyboard may come up, and the list must not turn out to be open later.
    choose(kFirstName, 0);
    tap(kCollege);
    EXPECT_EQ(CharName[0], "");
    EXPECT_FALSE(seen.textInput);
    followHint({290, 435});
    play(1);
    EXPECT_THAT(texts(), Not(Contains("Daisy")));
}

// A tap anywhere on a drawn field or picker must reach it, and what it says must stand on it.
TEST_F(EntryFormTest, EveryFieldAndPickerTakesATapAtEachEndOfItsDrawing) {
    constexpr Vec2 kAside{20, 20};
    for (const bool onTheLaptop : {false, true}) {
        SCOPED_TRACE(onTheLaptop ? "the laptop's page" : "the tablet");
        onTheLaptop ? openApplication() : openForm();
        // The text fields are children of the form, but the pickers are children of the layer, so
        // the two are looked up in different places.
        const EntryForm& form = *shownChildren<EntryForm>(layer()).at(0);
        const std::vector<TextField*> fields = shownChildren<TextField>(form);
        ASSERT_THAT(fields, Not(IsEmpty()));
        for (TextField* field : fields) {
            const Label& placeholder = firstLabelIn(*field);
            SCOPED_TRACE(placeholder.text());
            const Drawing drawing(layer(), areaOf(layer(), *field).centre());
            EXPECT_TRUE(drawing.bears(placeholder));
            for (const Vec2 end : endsDrawnRound(drawing, areaOf(layer(), *field))) {
                tap(end);
                EXPECT_TRUE(seen.textInput) << testing::PrintToString(end);
            }
        }

        const std::vector<DropDownList*> pickers = shownChildren<DropDownList>(layer());
        // Checked before the pickers are taken by index, first name and then last name.
        ASSERT_EQ(pickers.size(), 2);
        for (const auto& [picker, firstOption] :
             {std::pair{pickers[0], "Daisy"}, {pickers[1], "Walker"}}) {
            SCOPED_TRACE(firstOption);
            const Drawing drawing(layer(), areaOf(layer(), *picker).centre());
            EXPECT_TRUE(drawing.bears(firstLabelIn(*picker)));
            for (const Vec2 end : endsDrawnRound(drawing, areaOf(layer(), *picker))) {
                tap(end);
                EXPECT_THAT(texts(), Contains(firstOption)) << testing::PrintToString(end);
                // Closes the list again, so that the next end is tested on a closed picker.
                tap(kAside);
            }
            for (const int option : {0, 1, 2, 3, 4}) {
                // Set directly, without touches, because only the fit of each name on the picker's
                // face matters here.
                picker->SetSelectedIndex(option);
                EXPECT_TRUE(drawing.bears(firstLabelIn(*picker))) << picker->GetString();
            }
        }
    }
}

}  // namespace
}  // namespace brambleden
