/*
 * Leads the player through nine steps of care, each done by dragging a tool from its button over
 * two limbs or the panel. The current step decides the tool, its button, the hint and how a touch
 * of the tip is treated. When a step's work is done, returnTool sends the tool home, and clearUp
 * then pays, changes the row of buttons if needed and moves on. Polishing differs: once the brush
 * reaches the first nail, taps replace dragging until both limbs are painted.
 */
#include "scenes/makeover/body_care.h"

#include "app/kit/celebration.h"

namespace brambleden {
namespace {

using enum BodyStep;

constexpr ToolKind kSoap{
    .picture = "BodyToolU1.png", .sound = kRubSound, .outlet = {"BodySoapPar.plist", {72, 56}}};
constexpr ToolKind kScrubBrush{
    .picture = "BodyToolU4.png", .grip = {-80, 95}, .tip = {-135, 190}, .sound = kRubSound};
constexpr ToolKind kNailFile{.picture = "BodyToolU51.png",
                             .grip = {-75, -80},
                             .tip = {-135, -170},
                             .sound = kRubSound,
                             .outlet = {"BodyBrushPar.plist", {40, 5}},
                             .flutter = {"BodyToolU52.png", 0.1}};
constexpr ToolKind kPolishBrush{
    .picture = "BodyToolU62.png", .tip = {25, 60}, .restAngle = -30, .heldAngle = -30};

// From the middle of the polish brush to its bristles.
constexpr Vec2 kBristles{26, 73};
constexpr int kSprayStrokes = 100;

// The first six steps are the three stages of the two washes.
Wash washOf(BodyStep step) {
    const int number = static_cast<int>(step);
    return {static_cast<Wash::Against>(number / 3), static_cast<Wash::Stage>(number % 3)};
}

Sprite& layTable(SceneFrame& scene) {
    scene.background().setPicture("BodyBG.png");
    return scene.addBackdrop("BodyPop.png");
}

}  // namespace

// The pair is kept by reference and must outlive this object. It also has to be the first member
// set, since the limbs and the tool bar are built from it.
BodyCare::BodyCare(SceneFrame& scene, RubMeter& meter, const LimbPair& pair)
    : Treatment(scene, meter),
      pair_(pair),
      panel_(layTable(scene)),
      soap_(scene.add<CareTool>(kSoap)),
      scrubBrush_(scene.add<CareTool>(kScrubBrush)),
      file_(scene.add<CareTool>(kNailFile)),
      shower_(scene.add<CareTool>(kShower)),
      spray_(scene.add<CareTool>(kSpray)),
      towel_(scene.add<CareTool>(kTowel)),
      polishBrush_(scene.add<CareTool>(kPolishBrush)) {
    bar_.raise(Soap, Scrub, 0.5);
    bringMeter(1);
}

CareTool& BodyCare::tool() const {
    // Stands in the order of the steps, so a new step needs its entry at the same place. The
    // shower and the towel serve in both washes.
    CareTool* const byStep[] = {&soap_,  &shower_, &towel_,       &scrubBrush_, &shower_,
                                &towel_, &file_,   &polishBrush_, &spray_};
    return *byStep[static_cast<int>(step_)];
}

// An empty result means that both limbs are finished, which is how finishIfDone ends a step.
// Polish and Spray have a place to show at all times, so they need endings of their own.
std::optional<Vec2> BodyCare::target() const {
    if (step_ == Polish) return pair_.polishHint;
    if (step_ == Spray) return panel_.position();
    for (const Limb& limb : limbs_) {
        if (step_ == File && limb.roughNail()) return limb.roughNail();
        if (step_ != File && limb.needs(washOf(step_))) return limb.box().centre();
    }
    return std::nullopt;
}

void BodyCare::StepHint() {
    if (painting_) {
        Gen.SetScaleInstruction(scene_, brushPlace());
    } else if (const std::optional<Vec2> to = target()) {
        Gen.SetMoveInstruction(scene_, toolPlace().position(), *to);
    }
}

// --- Using the tools

void BodyCare::stepTouched(Vec2 point) {
    if (!painting_) return Treatment::stepTouched(point);
    if (polishBrush_.contains(point)) paintNail();
}

void BodyCare::pickUp(Vec2 finger) {
    bar_.lend(step_);
    tool().takeFrom(finger);
}

// Leaves the step open, unlike returnTool, which ends it.
void BodyCare::moveBack() {
    bar_.takeBack(step_, CareTool::kReturnTime);
    tool().run(tool().stowAt(toolPlace().position()));
}

void BodyCare::treat(const Rect& tip) {
    switch (step_) {
        case File: return file(tip);
        case Polish: return reachFirstNail(tip);
        case Spray: return spray(tip);
        default: return wash(tip);
    }
}

void BodyCare::wash(const Rect& tip) {
    // A tip that touches both limbs works on both and moves the meter by two. A limb that needs no
    // more of this stage is passed over, so extra rubbing there adds nothing.
    for (Limb& limb : limbs_) {
        if (!limb.box().intersects(tip) || !limb.needs(washOf(step_))) continue;
        tool().work();
        limb.stroke(washOf(step_));
        meter_.advance(1);
    }
    finishIfDone();
}

void BodyCare::file(const Rect& tip) {
    // The sum makes both calls run, so one touch can file nails on both limbs.
    const int filed = limbs_[0].file(tip) + limbs_[1].file(tip);
    if (filed > 0) file_.work();
    meter_.advance(filed);
    finishIfDone();
}

void BodyCare::finishIfDone() {
    if (target()) return;
    Gen.PlayCompPar(scene_, panel_.position());
    meter_.leave(0);
    returnTool();
}

void BodyCare::reachFirstNail(const Rect& tip) {
    if (!limbs_[0].touchesNail(0, tip)) return;
    // The drag has to end before the brush starts to move by itself. The painting state must then
    // be set before moveBrush, which reads the nail from it.
    letGo();
    painting_ = NailPaint{};
    moveBrush(0.5);
}

// Needs the painting state to be set. Taking off the offset puts the bristles on the nail, not the
// brush's middle: a nail at {300, 400} gives {274, 327}.
Vec2 BodyCare::brushPlace() const {
    return limbs_[painting_->limb].nailPlace(painting_->nail) - kBristles;
}

void BodyCare::moveBrush(double seconds) {
    polishBrush_.run(moveTo(seconds, brushPlace()));
    scene_.AllTouchSetAfter(seconds);
}

void BodyCare::paintNail() {
    scene_.acceptStep();
    limbs_[painting_->limb].paintNail(painting_->nail);
    polishBrush_.run(sequence(animate({"BodyToolU61.png", "BodyToolU62.png"}, 0.2),
                              call([this] { nailPainted(); })));
}

void BodyCare::nailPainted() {
    // Counts the nail just painted. After a limb's last nail the brush makes a longer move to the
    // first nail of the other limb, and after the second limb the polishing is over.
    if (++painting_->nail < kNails) return moveBrush(0.25);
    limbs_[painting_->limb].sparkle();
    if (painting_->limb == 0) {
        painting_ = NailPaint{.limb = 1};
        return moveBrush(0.5);
    }
    // Ends the tapping, so that touches go to the ordinary tool handling again in the next step.
    painting_.reset();
    returnTool();
}

void BodyCare::spray(const Rect& tip) {
    if (!panel_.boundingBox().intersects(tip)) return;
    spray_.work();
    meter_.advance(1);
    // The hundredth touch on the panel ends the step. The count is kept here because target can't
    // tell when the spraying is done.
    if (++sprayed_ < kSprayStrokes) return;
    meter_.leave(0.5);
    returnTool();
}

// --- From one step to the next

void BodyCare::returnTool() {
    // The step must stay as it is until clearUp runs, since the tool and its button are both
    // looked up from it.
    letGo();
    tool().run(sequence(tool().stowAt(toolPlace().position()), call([this] { clearUp(); })));
}

// The tool is back at its button, which gets its tick and pays.
void BodyCare::clearUp() {
    // The tick and the coins belong to the finished step, so they come before anything below moves
    // the step on.
    bar_.tick(step_);
    coins_.showCoinPar(toolPlace().position());

    if (step_ == Scrub) {
        bar_.lower(Soap, Scrub);
        restAWhile(1.5, [this] { bringSecondTools(); });
    } else if (step_ == DryScrub && !hasFile()) {
        // Skips filing: the step is set to File, 6, and nextStep makes it 7, Polish. No meter
        // comes, as polishing doesn't use one.
        step_ = File;
        nextStep(1);
    } else if (step_ == File) {
        nextStep(0.5);
    } else if (step_ == Polish && hasFile()) {
        // The row was full, so the spray comes up alone.
        bar_.lower(RinseScrub, Polish);
        bar_.raise(Spray, Spray, 1);
        bringMeter(0);
        nextStep(1.5);
    } else if (step_ == Polish) {
        bringMeter(0);
        nextStep(0.5);
    } else if (step_ == Spray) {
        // With a file the spray stands alone in its row; without one it shares the row that began
        // with RinseScrub.
        bar_.lower(hasFile() ? Spray : RinseScrub, Spray);
        celebrateThenShowNext(scene_);
    } else {
        // Reached when another wash stage follows, or filing after the second drying. Each of
        // these fills the meter anew, so it has to come back in.
        bringMeter(0.5);
        nextStep(1);
    }
}

void BodyCare::bringSecondTools() {
    // With a file the row ends at Polish and the spray must wait for a row of its own.
    bar_.raise(RinseScrub, hasFile() ? Polish : Spray, 0);
    bringMeter(0);
    nextStep(0.5);
}

void BodyCare::bringMeter(double delay) {
    meter_.enter({384, 905}, delay);
}

// Adds one without checking for the end, which is enough because clearUp doesn't call it after
// Spray.
void BodyCare::nextStep(double delay) {
    step_ = static_cast<BodyStep>(static_cast<int>(step_) + 1);
    scene_.AllTouchSetAfter(delay);
}

}  // namespace brambleden
