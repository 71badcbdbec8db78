/*
 * Builds an entry form from a layout table and lets it be submitted only when it is complete.
 * After open(), a scheduled check compares the fields and the chosen names with what is required,
 * and sets both the Submit button's opacity and the scene's lock. stepTouched then reads that
 * opacity to decide whether a tap submits. The chosen names come from CharName, which is only read
 * here, and submit() copies them into text fields that take the place of the pickers.
 */
#include "scenes/story/entry_form.h"

#include <algorithm>

namespace brambleden {
namespace {

using CustomDropDownListBox::DropDownList;
using enum TextField::InputMode;

// Also marks the button as not ready: stepTouched tells the two states apart by opacity, so this
// must differ from OpacityState::Ready.
constexpr int kDisabledOpacity = 100;
constexpr Size kPickerBox{200, 30};
// The pictures draw a picker's arrow at the right end of its box and an outline round it; the
// prompt and the chosen name keep inside, left of the arrow, and shrink to fit whole.
constexpr Rect kPromptArea{10, 3, 160, 24};
// The same key must be given to schedule and unschedule, or the check would outlive Submit.
constexpr char kGate[] = "SubmitBtnUpdate";

struct NameChoice {
    const char* prompt;
    const char* options[5];
};

// The index is the slot, 0 for the first name and 1 for the last. The same slot indexes the
// layout's places, `pickers_`, `names_` and CharName, so the order must match in all of them.
constexpr NameChoice kNameChoices[] = {
    {"Select FirstName", {"Daisy", "Alice", "Gracie", "Jenny", "Bella"}},
    {"Select LastName", {"Walker", "Wilson", "Jones", "Clarke", "Smith"}},
};

// College is the one required box here. The laptop's page has none, so there the two names are
// enough.
constexpr FormBox kTabletBoxes[] = {
    {"Age", {200, 495}, {200, 50}, Numeric, 2},
    {"Contact", {490, 495}, {200, 50}, Numeric, 10},
    {"Email", {200, 385}, {240, 50}, EmailAddress},
    {.placeholder = "College", .position = {350, 185}, .size = {500, 50}, .required = true},
    {"City", {490, 385}, {200, 50}},
    {"State", {200, 280}, {200, 50}},
    {"Country", {490, 280}, {200, 50}},
};

constexpr FormBox kLaptopBoxes[] = {
    {"Email", {238, 375}, {210, 30}, EmailAddress},
    {"Contact", {519, 375}, {210, 30}, Numeric, 10},
    {"Qualification", {238, 315}, {210, 30}},
    {"Country", {519, 315}, {210, 30}},
};

TextField& addField(Node& form, Vec2 position, Size size) {
    TextField& field = form.add<TextField>(size);
    field.setPosition(position);
    field.setZ(2);
    return field;
}

}  // namespace

// Visible to other sources only because the header declares it extern; a const at namespace scope
// is otherwise local to its file.
const FormLayout kTabletForm{
    .picture = "S1Clg3Tablet.png",
    .submit = {350, 105},
    .boxes = kTabletBoxes,
    .pickers = {{{135, 670}, {430, 670}}},
    .pickerRow = {230, 30},
    .names = {{{240, 610}, {490, 610}}},
    .nameSize = {200, 50},
};

const FormLayout kLaptopForm{
    .picture = "CmnLaptopP23.png",
    .submit = {375, 255},
    .boxes = kLaptopBoxes,
    .pickers = {{{135, 630}, {415, 630}}},
    .pickerRow = {210, 25},
    .pickerPicture = "CmnLaptopP2Picker.png",
    .names = {{{238, 435}, {519, 435}}},
    .nameSize = {210, 25},
};

EntryForm::EntryForm(SceneFrame& scene, const FormLayout& layout)
    : Sprite(layout.picture),
      scene_(scene),
      submit_(Gen.GetSprite(*this, 1, "S1Clg3SubmitBtn.png", layout.submit, 0, kDisabledOpacity)) {
    setPosition(designCentre());
    setZ(2);
    for (const FormBox& box : layout.boxes) addBox(box);
    for (const int slot : {0, 1}) addNameChoice(slot, layout);
}

void EntryForm::addBox(const FormBox& box) {
    TextField& field = addField(*this, box.position, box.size);
    field.setPlaceholder(box.placeholder);
    field.setInputMode(box.mode);
    field.setMaxLength(box.limit);
    if (box.required) required_.push_back(&field);
}

void EntryForm::addNameChoice(int slot, const FormLayout& layout) {
    const NameChoice& choice = kNameChoices[slot];
    auto label = std::make_unique<Label>(choice.prompt, kSystemFont, 24);
    // Taken before the label is moved into the picker, since `label` is empty afterwards and the
    // prompt still has to be placed.
    Label& prompt = *label;
    prompt.setBox(kPromptArea.size());
    prompt.setAlignment(Align::Centre, Align::Centre);
    auto picker = DropDownList::Create(std::move(label), kPickerBox, layout.pickerRow, slot);
    // The picker centres it in the whole box, under the arrow's end.
    prompt.setPosition(kPromptArea.centre());
    if (layout.pickerPicture) {
        Gen.GetSprite(*picker, 1, layout.pickerPicture, picker->centre(), -1);
    }
    for (const char* name : choice.options) {
        picker->AddLabel(std::make_unique<Label>(name, kSystemFont, 22));
    }
    picker->setPosition(layout.pickers[slot]);
    picker->setZ(3);
    picker->OpenListener();
    picker->setVisible(false);
    // The scene takes ownership on the next line, so only a plain pointer is kept. As the picker
    // belongs to the scene and not to the form, hiding the form leaves it as it is, and
    // showPickers and submit have to switch it themselves.
    pickers_[slot] = picker.get();
    scene_.adopt(std::move(picker));

    names_[slot] = &addField(*this, layout.names[slot], layout.nameSize);
    names_[slot]->setVisible(false);
}

void EntryForm::open(Callback onSubmit) {
    onSubmit_ = std::move(onSubmit);
    schedule(kGate, 0, [this] { SubmitBtnUpdate(); });
}

void EntryForm::showPickers() {
    for (DropDownList* picker : pickers_) picker->setVisible(true);
}

// Replaces whatever value TouchLock had each time it runs, so until Submit no other code can hold
// the lock for long.
void EntryForm::SubmitBtnUpdate() {
    const bool complete = isComplete();
    submit_.setOpacity(complete ? OpacityState::Ready : kDisabledOpacity);
    scene_.TouchLock = !complete;
}

// Both names must be chosen and each required box must hold some text, of whatever kind; a single
// character will do. Boxes that aren't required are not looked at.
bool EntryForm::isComplete() const {
    const auto isBlank = [](const TextField* field) { return field->text().empty(); };
    return !CharName[0].empty() && !CharName[1].empty() && std::ranges::none_of(required_, isBlank);
}

bool EntryForm::stepTouched(Vec2 point) {
    const bool isReady = submit_.opacity() == OpacityState::Ready;
    if (!isReady || !submit_.isTouchableAt(scene_.toWorld(point))) return false;
    submit();
    return true;
}

void EntryForm::submit() {
    // Stops the check first, so that it can't set the lock or the button's opacity again once the
    // step is accepted.
    unschedule(kGate);
    scene_.acceptStep(kButtonSound);
    submit_.run(PressBounce());
    for (const int slot : {0, 1}) {
        pickers_[slot]->setVisible(false);
        names_[slot]->setText(CharName[slot]);
        names_[slot]->setVisible(true);
    }
    setEnabled(false);
    onSubmit_();
}

}  // namespace brambleden
