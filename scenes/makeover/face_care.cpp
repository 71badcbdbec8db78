/*
 * Runs the face treatment as a chain of steps held in step_. A touch reaches treat, which plucks,
 * squeezes, lays a pad or rubs, depending on the step. When the work is done the tool goes back to
 * the counter, and a callback pays the coins, clears the tray, brings in what comes next and
 * advances step_. The two pad steps take another path, through padLaid and takePadsOff. Since the
 * tool, tray and pads are all looked up by step_, it must not change until the finished step has
 * been cleared away.
 */
#include "scenes/makeover/face_care.h"

#include "app/kit/celebration.h"

namespace brambleden {
namespace {

using enum FaceStep;

constexpr Vec2 kBrows{374, 741};
constexpr double kPinchTime = 0.145;

// How many moves over her skin a rubbing tool needs.
int strokesFor(FaceStep step) {
    return step == Steamer || step == Spray ? 100 : 125;
}

}  // namespace

FaceCare::FaceCare(SceneFrame& scene, RubMeter& meter, Round round)
    : Treatment(scene, meter), round_(round) {
    // The first three tools slide in together, so only the last of them asks for the sound.
    counter_.bringIn(Tweezers, 1, WithSound::No);
    counter_.bringIn(EyeMasks, 1, WithSound::No);
    counter_.bringIn(Remover, 1, WithSound::Yes);
}

void FaceCare::leaveByNext() {
    if (round_ == Round::Two) return Treatment::leaveByNext();
    FadeReplaceToLeg(SceneId::R1Story2, 1, kNextFade);
}

void FaceCare::StepHint() {
    Gen.SetMoveInstruction(scene_, toolPlace().position(), target());
}

Vec2 FaceCare::target() const {
    switch (step_) {
        case Tweezers: return face_.strayHairs().front()->position();
        case Remover: return face_.ripePimples().front()->position();
        case EyeMasks:
        case Cucumbers: return openPads().front()->position();
        default: return face_.skin().centre();
    }
}

const SpaFace::Pads& FaceCare::pads() const {
    return step_ == EyeMasks ? face_.eyeMasks() : face_.cucumbers();
}

// Each eye mask is cut for its own eye; a slice fits either.
std::vector<Sprite*> FaceCare::openPads() const {
    // The masks go on in a fixed order, so padsLaid_ is the index of the one open mask, 0 and then
    // 1.
    if (step_ == EyeMasks) return {pads()[padsLaid_]};
    std::vector<Sprite*> open;
    for (Sprite* pad : pads()) {
        // A slice becomes visible when it is laid, so an invisible one marks a free place.
        if (!pad->isVisible()) open.push_back(pad);
    }
    return open;
}

// --- Using the tools

void FaceCare::treat(const Rect& tip) {
    switch (step_) {
        case Tweezers: return pluck(tip);
        case Remover: return squeeze(tip);
        case EyeMasks:
        case Cucumbers: return layPad(tip);
        default: return rub(tip);
    }
}

void FaceCare::pluck(const Rect& tip) {
    CareTool& tweezers = tool();
    // While a pinch is still playing the test stops before face_.pluck, so one pinch can't take
    // hairs on every move of the finger.
    if (tweezers.actionCount() > 0 || !face_.pluck(tip)) return;
    tweezers.setPicture("SpaTwizar2U.png");
    tweezers.run(
        sequence(wait(kPinchTime), call([&tweezers] { tweezers.setPicture("SpaTwizar1U.png"); })));
    if (face_.strayHairs().empty()) finishWithTool(kBrows);
}

void FaceCare::squeeze(const Rect& tip) {
    face_.squeeze(tip);
    if (face_.ripePimples().empty()) finishWithTool(face_.skin().centre());
}

void FaceCare::layPad(const Rect& tip) {
    for (Sprite* pad : openPads()) {
        if (!pad->boundingBox().intersects(tip)) continue;
        // The tool first glides onto the pad's place and vanishes, and only then does padLaid show
        // the pad there. The return after the first match keeps one touch from laying two pads.
        letGo();
        playSound("SpaApplySnd.mp3");
        tool().run(sequence(tool().stowAt(pad->position()), call([this, pad] { padLaid(*pad); })));
        return;
    }
}

void FaceCare::padLaid(Sprite& pad) {
    pad.setVisible(true);
    Gen.PlayCompPar(scene_, pad.position());
    // The first pad only lets the player touch again after half a second. The second one completes
    // the step.
    if (++padsLaid_ == 1) {
        if (step_ == EyeMasks) tool().setPicture("SpaEyemask2U.png");
        return scene_.AllTouchSetAfter(0.5);
    }

    if (step_ == EyeMasks) {
        face_.fadeDarkCircles();
    } else {
        face_.absorbCream();
    }
    payAndClear(WithSound::Yes);
    // step_ still names the pad step here, because takePadsOff uses it to find the pads it has to
    // remove.
    restAWhile(0.5, [this] { takePadsOff(); });
}

void FaceCare::rub(const Rect& tip) {
    if (!face_.skin().intersects(tip)) return;
    tool().work();
    if (step_ == Cream) face_.spreadCream();
    if (step_ == Shower) face_.rinse();
    // The shares add up to a full ring: 125 strokes of 0.8 or 100 strokes of 1.
    meter_.advance(100.0 / strokesFor(step_));
    // The equality lets the step finish only once, even if more strokes are counted before
    // nextStep sets the count back to 0.
    if (++strokes_ == strokesFor(step_)) rubbingDone();
}

void FaceCare::rubbingDone() {
    // The drips run from the end of the shower until the towel has done its work.
    if (step_ == Shower) drips_.restart();
    if (step_ == Towel) drips_.stop();
    // After the cream and the spray the full ring stays a moment longer.
    if (step_ != Cream && step_ != Spray) meter_.leave(0);
    finishWithTool(face_.skin().centre());
}

// --- From one step to the next

void FaceCare::finishWithTool(Vec2 burst) {
    letGo();
    Gen.PlayCompPar(scene_, burst);
    // clearUp waits until the tool is back in place, and step_ still names the finished tool when
    // it runs.
    counter_.putBack(step_, 0, [this] { clearUp(); });
}

// The tool is back on the counter. It leaves, and what the next steps need comes in.
void FaceCare::clearUp() {
    // In each case payAndClear must come before nextStep, since it finds the coins' source and the
    // tray by step_.
    switch (step_) {
        case Tweezers: payAndClear(WithSound::Yes); return nextStep(1);
        case Remover:
            payAndClear(WithSound::Yes);
            bringMeter(1.5);
            counter_.bringIn(Cream, 1, WithSound::No);
            counter_.bringIn(Cucumbers, 1, WithSound::Yes);
            return nextStep(2);
        case Cream:
            payAndClear(WithSound::No);
            meter_.leave(0.5);
            return nextStep(1);
        case Towel:
            counter_.bringIn(Steamer, 1, WithSound::No);
            counter_.bringIn(Spray, 1, WithSound::No);
            // The towel adds the last two tools and then shares the shower's ending: coins, a new
            // meter and a pause of 1.5 seconds.
            [[fallthrough]];
        case Shower:
        case Steamer:
            payAndClear(step_ == Steamer ? WithSound::Yes : WithSound::No);
            bringMeter(1);
            return nextStep(1.5);
        // Only the spray gets here, as the pad steps never go through finishWithTool. No step
        // follows, so nextStep is not called.
        default:
            payAndClear(WithSound::No);
            meter_.leave(0.5);
            return celebrateThenShowNext(scene_);
    }
}

void FaceCare::payAndClear(WithSound sound) {
    // In round two the cream's coins fly from the brush, not from the pot.
    const Node& source = round_ == Round::Two ? toolPlace() : counter_.tray(step_);
    coins_.showCoinPar(source.position());
    counter_.takeAway(step_, sound);
}

void FaceCare::takePadsOff() {
    for (Sprite* pad : pads()) pad->run(sequence(moveBy(0.3, {0, -100}), hide()));
    // After the eye masks the remover is already on the counter, so nothing has to be brought in.
    // After the cucumbers the shower and towel are needed.
    if (step_ == EyeMasks) return nextStep(0.5);
    bringMeter(1);
    counter_.bringIn(Shower, 0.5, WithSound::No);
    counter_.bringIn(Towel, 0.5, WithSound::Yes);
    nextStep(1.5);
}

void FaceCare::bringMeter(double delay) {
    meter_.enter({100, 655}, delay);
}

void FaceCare::nextStep(double delay) {
    // The order of FaceStep is the order of play. This must not be called on Spray, the last
    // value.
    step_ = static_cast<FaceStep>(static_cast<int>(step_) + 1);
    padsLaid_ = 0;
    strokes_ = 0;
    scene_.AllTouchSetAfter(delay);
}

}  // namespace brambleden
