/*
 * Runs the decorating of the stage as a small state machine over two fields: step_ says which
 * button is due, and designs_ says whether the panel of designs is away, sliding in or open for a
 * choice. A touch enters through stepTouched, which picks the handler from these two. The first
 * two steps reveal their hidden pieces and move on at once. The last two bring in the design
 * panel, and step_ moves on from the third only when the player taps Done. Done on the fourth
 * leads to the closing board and the celebration.
 */
#include "scenes/events/judge_view.h"

#include "app/kit/celebration.h"
#include "app/kit/coin_bar.h"
#include "app/kit/motions.h"
#include "app/saved.h"
#include "scenes/events/judges_stage.h"

namespace brambleden {
namespace {

constexpr int kDimmed = 130;
constexpr Vec2 kDeskMiddle{357, 560};
constexpr Vec2 kDesignBurst{435, 510};

constexpr char kClosingText[] =
    "And until the judge is ready. The participant should go to the dressing room and get ready "
    "for the dance performance. ";

// One piece on the stage. The step counts from 1, as the Step enum does, and several pieces may
// share a step.
struct Decoration {
    int step;
    const char* picture;
    Vec2 position;
};

constexpr Decoration kDecorations[] = {
    {1, "JudgeUseItem1.png", kDeskMiddle}, {2, "JudgeUseItem2.png", {152, 595}},
    {2, "JudgeUseItem2.png", {413, 595}},  {3, "JudgeUseItem31.png", {573, 635}},
    {3, "JudgeUseItem31.png", {309, 635}}, {4, "JudgeUseItem41.png", {289, 567}},
    {4, "JudgeUseItem41.png", {551, 567}},
};

}  // namespace

// The pieces are laid out before the panels, so that the panels are drawn over them. The step
// panel waits 1 second and slides for 0.5, which is the 1.5 seconds given to AllTouchSetAfter.
JudgeView::JudgeView()
    : SceneFrame(SceneId::JudgeView, "JudgeBG.png"),
      done_(Gen.GetSprite(*this, 0, "UI_Done.png", {700, 780}, 8)) {
    buildJudgesStage(*this);
    layOutDecorations();
    buildPanels();
    stepPanel_->run(sequence(wait(1), slideIn(0.5, {0, 200})));
    AllTouchSetAfter(1.5);
}

void JudgeView::layOutDecorations() {
    for (const Decoration& decoration : kDecorations) {
        Sprite& piece = Gen.GetSprite(*this, 1, decoration.picture, decoration.position);
        piece.setVisible(false);
        // Step 1 goes to index 0. A step's pieces are kept together, so both microphones, for
        // example, appear at one tap.
        decorations_[decoration.step - 1].push_back(&piece);
    }
}

void JudgeView::buildPanels() {
    stepPanel_ = &Gen.GetSprite(*this, 1, "JudgePenal.png", nearBottom(375, -110));
    // The four buttons stand at x = 110, 230, 350 and 470. The first starts at full opacity and
    // the others dimmed.
    for (int step = Drapes; step <= NamePlates; ++step) {
        stepButtons_.push_back(&Gen.GetSprite(*stepPanel_, 1, format("JudgePenalBtn%i.png", step),
                                              {110 + 120 * (step - 1), 100}, 0,
                                              step == Drapes ? 255 : kDimmed));
    }

    // The panel itself is clear: the player sees only its tiles.
    designPanel_ = &Gen.GetSprite(*this, 1, "JudgePenalB.png", {850, 475}, 0, 0);
    // These buttons start with the pictures of step 3; offerDesigns repaints them for the step in
    // hand.
    for (int design = 1; design <= kDesigns; ++design) {
        Sprite& button = Gen.GetSprite(*designPanel_, 1, format("JudgePenalBtn3%i.png", design),
                                       {100, 110 + 120 * (design - 1)});
        Gen.GetSprite(button, 1, "JudgePanelItemB.png", button.centre(), -1);
        designButtons_.push_back(&button);
    }
}

// Lights up the due button as well as pointing at it, which is how the buttons after the first
// lose their dimming. While designs are arriving or on offer there is no step to hint at.
void JudgeView::StepHint() {
    if (designs_ != Designs::Away) return;
    Gen.SetScaleInstruction(*stepPanel_, dueButton().position());
    dueButton().setOpacity(255);
}

void JudgeView::stepTouched(Vec2 point) {
    // The step and design buttons are children of panels and are tested in world coordinates. Done
    // hangs directly on the scene, so it takes the point as it came.
    const Vec2 world = toWorld(point);
    if (designs_ == Designs::Away && dueButton().isTouchableAt(world)) return takeDueStep();
    if (designs_ != Designs::Offered) return;

    if (done_.contains(point)) return keepDesign();
    for (int design = 1; design <= kDesigns; ++design) {
        if (designButtons_[design - 1]->isTouchableAt(world)) return tryDesign(design);
    }
}

void JudgeView::takeDueStep() {
    acceptStep();
    Gen.ClearInstruction(*stepPanel_);
    dueButton().run(PressBounce());
    dueButton().setOpacity(kDimmed);
    // Drapes and Microphones, 1 and 2, have a single look; Flowers and NamePlates offer designs.
    if (step_ < Flowers) {
        putUpDecoration();
    } else {
        offerDesigns();
    }
}

void JudgeView::putUpDecoration() {
    for (Sprite* piece : decorations_[step_ - 1]) piece->setVisible(true);
    // Adding to an enum gives an int, hence the cast. This runs for steps 1 and 2 only, so the
    // result is 2 or 3 and stays within the enum.
    step_ = static_cast<Step>(step_ + 1);
    AllTouchSetAfter(1);
    Gen.PlayCompPar(*this, kDeskMiddle);
}

void JudgeView::offerDesigns() {
    designs_ = Designs::Arriving;
    for (int design = 1; design <= kDesigns; ++design) {
        // Step 4 with design 2 gives JudgePenalBtn42.png.
        designButtons_[design - 1]->setPicture(format("JudgePenalBtn%i%i.png", step_, design));
    }
    // Until the slide ends the state is Arriving, in which stepTouched accepts neither a step nor
    // a design.
    designPanel_->run(
        sequence(slideIn(0.5, {-150, 0}), call([this] { designs_ = Designs::Offered; })));
    AllTouchSetAfter(0.5);
}

// May be called again and again before Done: each try repaints the same pieces, and the last one
// stays. In step 3, design 2 puts JudgeUseItem32.png on both pieces. The burst depends on
// takeRewardTurn, the new picture does not.
void JudgeView::tryDesign(int design) {
    playSound(kTapSound);
    designButtons_[design - 1]->run(PressBounce());
    if (takeRewardTurn(*this)) Gen.PlayCompPar(*this, kDesignBurst);
    for (Sprite* piece : decorations_[step_ - 1]) {
        piece->setPicture(format("JudgeUseItem%i%i.png", step_, design));
        piece->setVisible(true);
    }
    done_.run(scaleTo(0.2, 1));
}

void JudgeView::keepDesign() {
    acceptStep(kButtonSound);
    // Done may still be growing from the last try. Without the stop, that action would go on and
    // bring it back after its scale is set to 0.
    done_.stopActions();
    done_.setScale(0);
    designs_ = Designs::Away;
    designPanel_->run(slideOut(0.4, {150, 0}));
    if (step_ == NamePlates) return announceTheDance();

    step_ = NamePlates;
    AllTouchSetAfter(0.5);
}

// The veil lifts while the board is still hanging.
void JudgeView::announceTheDance() {
    stepPanel_->run(slideOut(0.5, {0, -200}));
    veil_.cover(0.5, board_.announce({kClosingText, "BoradSnd5.mp3"}, 0),
                [this] { celebrateThenShowNext(*this); });
}

void JudgeView::leaveByNext() {
    saveStage(1, 4);
    FadeReplace(SceneId::LoadingScreen, kNextFade);
}

}  // namespace brambleden
