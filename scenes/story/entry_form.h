// The contest's entry form, where the heroine gets her name: text boxes, two name pickers, and a
// Submit button that wakes when everything required is there.
#pragma once

#include <array>
#include <span>

#include "app/drop_down_list.h"
#include "app/kit/scene_frame.h"
#include "engine/widgets/text_field.h"

namespace brambleden {

struct FormBox {
    const char* placeholder;
    Vec2 position;
    Size size;
    TextField::InputMode mode = TextField::InputMode::Any;
    std::size_t limit = std::string::npos;
    bool required = false;
};

// Places are on the form's picture, but for the pickers', which are in the scene.
struct FormLayout {
    const char* picture;
    Vec2 submit;
    std::span<const FormBox> boxes;
    std::array<Vec2, 2> pickers;
    Size pickerRow;
    // Drawn under each picker and hidden with it, where the chosen names stand elsewhere than the
    // pickers; none where the form's picture draws them.
    const char* pickerPicture = nullptr;
    // Where the chosen names stand after Submit.
    std::array<Vec2, 2> names;
    Size nameSize;
};

// On the office tablet, and on the laptop's application page.
extern const FormLayout kTabletForm;
extern const FormLayout kLaptopForm;

// It stands in the middle of the scene. The leg hides it, shows it and hands on its stepTouched.
class EntryForm : public Sprite {
public:
    EntryForm(SceneFrame& scene, const FormLayout& layout);

    // From now until Submit, the scene is locked whenever the form is incomplete.
    void open(Callback onSubmit);
    void showPickers();
    // Whether the tap was on a ready Submit button.
    bool stepTouched(Vec2 point);

private:
    void addBox(const FormBox& box);
    void addNameChoice(int slot, const FormLayout& layout);
    void SubmitBtnUpdate();
    bool isComplete() const;
    void submit();

    SceneFrame& scene_;
    Sprite& submit_;
    std::vector<TextField*> required_;
    std::array<TextField*, 2> names_{};
    std::array<CustomDropDownListBox::DropDownList*, 2> pickers_{};
    Callback onSubmit_;
};

}  // namespace brambleden
