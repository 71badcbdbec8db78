// The name picker: a box with one label, under which a tap opens a column of options.
#pragma once

#include "engine/graph/label.h"
#include "engine/widgets/button.h"

namespace brambleden::CustomDropDownListBox {

// Its position is the lower-left corner of its box. A choice becomes the heroine's name.
class DropDownList : public Layer {
public:
    // Slot 0 is the first name and 1 the last.
    static std::unique_ptr<DropDownList> Create(std::unique_ptr<Label> label, Size box, Size item,
                                                int slot);
    DropDownList(std::unique_ptr<Label> label, Size box, Size item, int slot);

    // Adds an option under the others.
    void AddLabel(std::unique_ptr<Label> label);
    // From now on it answers touches, while it is shown.
    void OpenListener() { listen(); }

    const std::string& GetString() const { return shown_.text(); }
    int GetSelectedIndex() const { return selected_; }
    // Shows that option, without making it her name.
    void SetSelectedIndex(int index);
    void OnClose();
    void CustomSetPosition(Node& node, Vec2 point) const { node.setPosition(point + centre()); }

private:
    struct Option {
        MenuItem& row;
        Label& label;
    };

    TouchReply onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void OnSelected(int index);
    void colourRows(Color selectedColour);

    Label& shown_;
    Node& menu_;
    std::vector<Option> options_;
    Size itemSize_;
    int slot_;
    int selected_ = 0;
    bool open_ = false;
};

}  // namespace brambleden::CustomDropDownListBox
