// The salon's treatment of her feet or her hands: two washes, the nails, and a spray to finish.
#pragma once

#include "scenes/makeover/body_tool_bar.h"
#include "scenes/makeover/limb.h"
#include "scenes/makeover/treatment.h"

namespace brambleden {

class BodyCare : public Treatment {
public:
    BodyCare(SceneFrame& scene, RubMeter& meter, const LimbPair& pair);

    void StepHint() override;
    void stepTouched(Vec2 point) override;

private:
    // While the brush rests on a nail, and each tap on it paints one.
    struct NailPaint {
        int limb = 0;
        int nail = 0;
    };

    const Node& toolPlace() const override { return bar_.button(step_); }
    CareTool& tool() const override;
    void pickUp(Vec2 finger) override;
    void treat(const Rect& tip) override;
    void moveBack() override;

    bool hasFile() const { return !pair_.roughEdges.empty(); }
    // Where the step still has work to do, if anywhere.
    std::optional<Vec2> target() const;

    void wash(const Rect& tip);
    void file(const Rect& tip);
    void finishIfDone();
    void reachFirstNail(const Rect& tip);
    Vec2 brushPlace() const;
    void moveBrush(double seconds);
    void paintNail();
    void nailPainted();
    void spray(const Rect& tip);

    void returnTool();
    void clearUp();
    void bringSecondTools();
    void bringMeter(double delay);
    void nextStep(double delay);

    const LimbPair& pair_;
    Sprite& panel_;
    std::array<Limb, 2> limbs_{Limb{scene_, pair_, 0}, Limb{scene_, pair_, 1}};
    BodyToolBar bar_{scene_, hasFile()};
    CareTool& soap_;
    CareTool& scrubBrush_;
    CareTool& file_;
    CareTool& shower_;
    CareTool& spray_;
    CareTool& towel_;
    CareTool& polishBrush_;
    BodyStep step_ = BodyStep::Soap;
    std::optional<NailPaint> painting_;
    int sprayed_ = 0;
};

}  // namespace brambleden
