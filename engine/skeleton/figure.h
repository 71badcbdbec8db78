// A person on screen: a skeleton that plays animations and wears whichever of its slots are shown.
// Its position is the point between its feet.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/graph/node.h"

namespace brambleden {

class Figure : public Node {
public:
    // Reads "name.json" and "name.atlas", unless a figure of that name is in use. Without them the
    // figure is an empty one.
    explicit Figure(std::string name);
    // With an animation that loops.
    Figure(std::string name, std::string_view animation);
    ~Figure() override;

    const std::string& name() const { return name_; }

    // --- Animations blend into each other. One that the figure lacks is reported and skipped.

    // These start at once and drop whatever was queued. An animation played once holds its end.
    void play(std::string_view animation);
    void playOnce(std::string_view animation);
    // These start when all before them have ended; a loop ends with the round that it is in.
    void queue(std::string_view animation);
    void queueOnce(std::string_view animation);
    // Plays each animation but the last once, in order, and then loops the last.
    void playInTurn(const std::vector<std::string_view>& animations);

    double duration(std::string_view animation) const;
    std::string_view currentAnimation() const;

    // --- Slots. No animation touches their alpha. One that the figure lacks is skipped.

    bool hasSlot(std::string_view slot) const;
    double slotAlpha(std::string_view slot) const;
    void setSlotAlpha(std::string_view slot, double alpha);
    void showSlot(std::string_view slot, bool shown = true) { setSlotAlpha(slot, shown ? 1 : 0); }
    void hideSlot(std::string_view slot) { setSlotAlpha(slot, 0); }
    // Those of alpha 1.
    std::vector<std::string> shownSlots() const;

    // Around the figure as it is drawn now, in the parent's space.
    Rect boundingBox() const override;

protected:
    void update(double seconds) override;
    void draw(Canvas& canvas, const Transform& toTarget) override;

private:
    struct State;

    std::string name_;
    std::unique_ptr<State> state_;
};

}  // namespace brambleden
