// The salon's face treatment: nine tools, one after another, and coins for each.
#pragma once

#include "scenes/makeover/face_counter.h"
#include "scenes/makeover/spa_face.h"
#include "scenes/makeover/treatment.h"

namespace brambleden {

class FaceCare : public Treatment {
public:
    // In round one she then goes back to the story; in round two body care follows.
    enum class Round { One, Two };

    FaceCare(SceneFrame& scene, RubMeter& meter, Round round);

    void StepHint() override;
    void leaveByNext() override;

private:
    const Node& toolPlace() const override { return counter_.handle(step_); }
    CareTool& tool() const override { return counter_.tool(step_); }
    void pickUp(Vec2) override { counter_.pickUp(step_, padsLaid_); }
    void treat(const Rect& tip) override;
    void moveBack() override { counter_.putBack(step_, padsLaid_); }

    Vec2 target() const;
    const SpaFace::Pads& pads() const;
    // Those on which the eye mask or the slice in the hand may go.
    std::vector<Sprite*> openPads() const;

    void pluck(const Rect& tip);
    void squeeze(const Rect& tip);
    void layPad(const Rect& tip);
    void padLaid(Sprite& pad);
    void rub(const Rect& tip);
    void rubbingDone();

    void finishWithTool(Vec2 burst);
    void clearUp();
    void payAndClear(WithSound sound);
    void takePadsOff();
    void bringMeter(double delay);
    void nextStep(double delay);

    Round round_;
    SpaFace face_{scene_};
    FaceCounter counter_{scene_};
    Particles& drips_ = addDrips(scene_, "SpaFaceWater.plist", {383, 787});
    FaceStep step_ = FaceStep::Tweezers;
    int padsLaid_ = 0;
    int strokes_ = 0;
};

}  // namespace brambleden
