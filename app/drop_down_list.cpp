/*
 * Builds a closed box with a hidden column of rows, and turns touches into a choice. A touch on
 * the box goes through onTouchBegan() and onTouchEnded() to show the column, and a tap on a row
 * goes to OnSelected(), which stores the name and closes it. options_ only refers to rows and
 * labels that the node tree owns, in the order they were added.
 */
#include "app/drop_down_list.h"

#include <utility>

#include "app/saved.h"

namespace brambleden::CustomDropDownListBox {
namespace {

constexpr Color kNormal{128, 128, 128};
constexpr Color kPressed{200, 200, 200};
constexpr Color kSelected{200, 200, 200};
constexpr Color kHighlight{0, 0, 225};

}  // namespace

std::unique_ptr<DropDownList> DropDownList::Create(std::unique_ptr<Label> label, Size box,
                                                   Size item, int slot) {
    return std::make_unique<DropDownList>(std::move(label), box, item, slot);
}

DropDownList::DropDownList(std::unique_ptr<Label> label, Size box, Size item, int slot)
    : shown_(*label), menu_(add()), itemSize_(item), slot_(slot) {
    setSize(box);
    // shown_ was bound before this move. Only the ownership changes hands, so the reference stays
    // good.
    adopt(std::move(label));
    shown_.setPosition(centre());
    shown_.setTint(kNormal);
    menu_.setPosition(centre());
    menu_.setVisible(false);
}

void DropDownList::AddLabel(std::unique_ptr<Label> label) {
    const int index = static_cast<int>(options_.size());
    MenuItem& row = menu_.add<MenuItem>(itemSize_, kNormal, kPressed);
    // Rows hang below the box's centre: with a height of 40, row 0 is at -40 and row 1 at -80.
    row.setPosition({0, -itemSize_.height * (index + 1)});
    row.onTap([this, index] { OnSelected(index); });
    label->setPosition(row.centre());
    // The label's reference is taken here, before the next line moves the pointer away.
    options_.push_back({row, *label});
    row.adopt(std::move(label));
}

void DropDownList::SetSelectedIndex(int index) {
    // cmp_greater_equal() compares signed with unsigned by value. While the list is empty, every
    // index is turned away.
    if (index < 0 || std::cmp_greater_equal(index, options_.size())) return;
    selected_ = index;
    colourRows(kSelected);
    shown_.setText(options_[index].label.text());
}

void DropDownList::OnClose() {
    menu_.setVisible(false);
    open_ = false;
}

// A touch on a row never comes here: the rows lie on top and keep their touches.
TouchReply DropDownList::onTouchBegan(const Touch& touch) {
    if (!isTouchableAt(touch.location)) {
        OnClose();
        return TouchReply::Ignore;
    }
    // The list counts as open from the start of the touch, though the column appears at its end. A
    // touch on the box of an open list changes nothing.
    return std::exchange(open_, true) ? TouchReply::Ignore : TouchReply::Follow;
}

void DropDownList::onTouchEnded(const Touch&) {
    colourRows(kHighlight);
    menu_.setVisible(true);
}

void DropDownList::OnSelected(int index) {
    SetSelectedIndex(index);
    // GetString() reads the shown label, so the selection must be set first.
    chooseName(slot_, GetString());
    OnClose();
}

void DropDownList::colourRows(Color selectedColour) {
    for (int index = 0; const Option& option : options_) {
        option.row.setColor(index++ == selected_ ? selectedColour : kNormal);
    }
}

}  // namespace brambleden::CustomDropDownListBox
