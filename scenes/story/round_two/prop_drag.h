// A leg in which the player hands the heroine something: the magazine, the letter or her phone.
#pragma once

#include "app/kit/scene_frame.h"

namespace brambleden {

struct PropDrag {
    // The prop has arrived as soon as its picture touches this.
    Rect hands{205, 355, 100, 100};
    // Where a touch picks the prop up, and where it returns to if it is let go short.
    Rect pickZone;
    Vec2 home;
    Vec2 hintFrom;
    Vec2 hintTo;

    Callback onPick;
    Callback onBackHome;
    Callback onDrop;
    // Half a second after the drop, when the prop has glided into her hands and is hidden.
    Callback onTaken;

    // For a prop that lies on the table in front of her.
    static PropDrag fromTable(const Sprite& prop, Callback onTaken);
};

class PropDragLeg : public SceneLeg {
public:
    void StepHint() override;
    void stepTouched(Vec2 point) override;
    void touchMoved(Vec2 point) override;
    void touchEnded(Vec2 point) override;

protected:
    using SceneLeg::SceneLeg;

    // After the delay the hand shows the drag, and again after every one that falls short.
    void awaitDrag(double delay, Sprite& prop, PropDrag drag);

private:
    enum class State { Idle, Offered, InTheFinger };

    void drop();
    void moveBack();

    State state_ = State::Idle;
    Sprite* prop_ = nullptr;
    PropDrag drag_;
};

}  // namespace brambleden
