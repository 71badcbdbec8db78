// StageDecor: the player dresses the judges' stage in four guided steps, and cannot fail.
#pragma once

#include <array>

#include "app/kit/black_veil.h"
#include "app/kit/chain_board.h"
#include "app/kit/scene_frame.h"

namespace brambleden {

class JudgeView : public SceneFrame {
public:
    static std::unique_ptr<Scene> createScene() { return Scene::holding<JudgeView>("JudgeView"); }
    JudgeView();

private:
    // Numbered as their buttons and pictures are. The last two offer a choice of four designs.
    enum Step { Drapes = 1, Microphones, Flowers, NamePlates };
    enum class Designs { Away, Arriving, Offered };
    static constexpr int kDesigns = 4;

    void layOutDecorations();
    void buildPanels();

    void StepHint() override;
    void stepTouched(Vec2 point) override;
    void leaveByNext() override;

    void takeDueStep();
    void putUpDecoration();
    void offerDesigns();
    void tryDesign(int design);
    void keepDesign();
    void announceTheDance();

    Sprite& dueButton() const { return *stepButtons_[step_ - 1]; }

    Step step_ = Drapes;
    Designs designs_ = Designs::Away;
    std::array<std::vector<Sprite*>, NamePlates> decorations_;
    std::vector<Sprite*> stepButtons_;
    std::vector<Sprite*> designButtons_;
    // Drawn over the stage and its decorations.
    Sprite* stepPanel_ = nullptr;
    Sprite* designPanel_ = nullptr;
    Sprite& done_;
    BlackVeil& veil_ = add<BlackVeil>();
    ChainBoard& board_ = add<ChainBoard>(BoardStyle{.z = 2, .fontSize = 45, .textY = 225});
};

}  // namespace brambleden
