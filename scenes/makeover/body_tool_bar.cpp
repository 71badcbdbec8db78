/*
 * Builds nine buttons below the screen and slides ranges of them up and down again. Entries are
 * stored in BodyStep order, so a step's value is its index in the calls that follow. Raising and
 * lowering are equal, opposite relative moves, so each lower needs an earlier raise of the same
 * range.
 */
#include "scenes/makeover/body_tool_bar.h"

#include "app/kit/motions.h"

namespace brambleden {
namespace {

constexpr double kColumns[] = {105, 290, 475, 660};
constexpr double kWaitingY = -370;
constexpr Vec2 kRise{0, 500};

// The number of each step's icon.
constexpr int kIcons[] = {1, 2, 3, 4, 2, 3, 5, 6, 7};

}  // namespace

BodyToolBar::BodyToolBar(Node& scene, bool withFile) {
    std::size_t placed = 0;
    for (const int icon : kIcons) {
        Sprite& button = Gen.GetSprite(scene, "BodyToolPB.png");
        // Without the file its button gets no place, but its entry is still stored so that later
        // indices hold. Polish then has placed = 6 and stands at 475 (6 % 4 = 2) instead of 660.
        if (withFile || static_cast<BodyStep>(entries_.size()) != BodyStep::File) {
            button.setPosition({kColumns[placed++ % std::size(kColumns)], kWaitingY});
        }
        entries_.push_back(
            {&button, &Gen.GetSprite(button, 1, format("BodyToolP%i.png", icon), button.centre()),
             &Gen.GetSprite(button, 0, "BodyToolTick.png", button.centre(), 1)});
    }
}

void BodyToolBar::move(BodyStep first, BodyStep last, const Action& motion) {
    for (int step = static_cast<int>(first); step <= static_cast<int>(last); ++step) {
        entries_[step].button->run(motion);
    }
}

void BodyToolBar::raise(BodyStep first, BodyStep last, double delay) {
    move(first, last, sequence(wait(delay), backOut(moveBy(0.5, kRise))));
}

void BodyToolBar::lower(BodyStep first, BodyStep last) {
    move(first, last, sequence(wait(0.5), backIn(moveBy(0.5, -kRise))));
}

void BodyToolBar::lend(BodyStep step) {
    entry(step).icon->setOpacity(100);
}

void BodyToolBar::takeBack(BodyStep step, double delay) {
    entry(step).icon->run(sequence(wait(delay), fadeIn(0)));
}

void BodyToolBar::tick(BodyStep step) {
    entry(step).tick->run(popIn(0.25));
}

}  // namespace brambleden
