/*
 * Keeps a tray, a tool and any loose portions for each face step, and shows the counter as full or
 * with a gap while the tool is in the hand. pickUp hides the gap and starts the tool from its
 * handle; putBack glides the tool home and shows the gap again. bringIn and takeAway slide the
 * tray in and out. The cream is the exception throughout: its brush lies beside the pot, so it is
 * its own handle, moves in and out with the pot, and has a shadow for its gap.
 */
#include "scenes/makeover/face_counter.h"

#include <span>

namespace brambleden {
namespace {

constexpr double kSlideTime = 0.5;

constexpr ToolKind kTweezers{.picture = "SpaTwizar1U.png", .anchor = {0.5, 0.2}, .tip = {0, 225}};
constexpr ToolKind kEyeMask{.picture = "SpaEyemask1U.png"};
constexpr ToolKind kRemover{.picture = "SpaPimpleRmvU.png", .tip = {0, 100}, .restAngle = 90};
constexpr ToolKind kCreamBrush{.picture = "SpaMaskBrushP.png",
                               .anchor = {0.75, 0.25},
                               .tip = {0, 175},
                               .heldAngle = 30,
                               .sound = kRubSound};
constexpr ToolKind kCucumber{.picture = "SpaCacumberU.png"};
constexpr ToolKind kSteamer{.picture = "SpaSteamU.png",
                            .tip = {0, 120},
                            .sound = "SpaSteamSound.mp3",
                            .outlet = {"SpaSteamPar.plist", {150, 75}}};

struct Portion {
    const char* picture;
    Vec2 place;  // on its tray
};

constexpr Portion kEyeMasks[] = {{"SpaEyemaskIn2.png", {90, 145}},
                                 {"SpaEyemaskIn1.png", {90, 100}}};
constexpr Portion kSlices[] = {{"SpaCucuPlateIn.png", {90, 80}}, {"SpaCucuPlateIn.png", {180, 80}}};

struct Setting {
    const ToolKind& tool;
    const char* tray;
    Vec2 place;
    // Defaults to the tray's own place, so only the tools that return elsewhere name a home.
    Vec2 home = place;  // where the tool returns to
    std::span<const Portion> portions;
};

// In the order of FaceStep.
constexpr Setting kSettings[] = {
    {kTweezers, "SpaTwizarP.png", {142, 140}},
    {kEyeMask, "SpaEyemaskP.png", {408, 162}, {410, 200}, kEyeMasks},
    {kRemover, "SpaPimpleRmvP.png", {646, 145}},
    {kCreamBrush, "SpaMaskP.png", {205, 209}, {305, 170}},
    {kCucumber, "SpaCucuPlate.png", {572, 150}, {570, 165}, kSlices},
    {kShower, "SpaShowerP.png", {181, 154}},
    {kTowel, "SpaTowelP.png", {524, 147}},
    {kSteamer, "SpaSteamP.png", {247, 216}},
    {kSpray, "SpaSprayP.png", {546, 228}},
};

// The table is indexed by the enum value, so a new step needs a row at the same position in both.
const Setting& settingOf(FaceStep step) {
    return kSettings[static_cast<int>(step)];
}

}  // namespace

FaceCounter::FaceCounter(Node& scene) {
    for (const Setting& setting : kSettings) {
        Station station{&Gen.GetSprite(scene, setting.tray), &scene.add<CareTool>(setting.tool)};
        for (const auto& [picture, place] : setting.portions) {
            station.portions.push_back(&Gen.GetSprite(*station.tray, 1, picture, place));
        }
        stations_.push_back(station);
    }
    CareTool& brush = tool(FaceStep::Cream);
    // The shadow is a child of the brush and travels with it, so it has to be hidden whenever the
    // brush is lifted.
    brushShadow_ = &Gen.GetSprite(brush, 1, "SpaMaskBrushShdP.png", brush.centre(), -1);
}

const Sprite& FaceCounter::handle(FaceStep step) const {
    return step == FaceStep::Cream ? tool(step) : tray(step);
}

Sprite& FaceCounter::gap(FaceStep step, int portion) const {
    if (step == FaceStep::Cream) return *brushShadow_;
    const Station& at = station(step);
    // A tray without portions disappears whole. Otherwise `portion` picks the piece: with no eye
    // mask laid it is 0, the first entry of kEyeMasks. It must stay below the number of portions.
    return at.portions.empty() ? *at.tray : *at.portions[portion];
}

void FaceCounter::bringIn(FaceStep step, double delay, WithSound sound) {
    const Setting& setting = settingOf(step);
    Gen.ObjEntryEffect(tray(step), setting.place, Side::Bottom, kSlideTime, delay, sound);
    if (step != FaceStep::Cream) return;
    Gen.ObjEntryEffect(tool(step), setting.home, Side::Bottom, kSlideTime, delay, WithSound::No);
}

void FaceCounter::takeAway(FaceStep step, WithSound sound) {
    Gen.ObjExitEffect(tray(step), Side::Bottom, kSlideTime, 0.5, sound);
    if (step != FaceStep::Cream) return;
    // The brush leaves the counter here, so its shadow goes at once, without waiting for the
    // slide.
    brushShadow_->setVisible(false);
    Gen.ObjExitEffect(tool(step), Side::Bottom, kSlideTime, 0.5, WithSound::No);
}

void FaceCounter::pickUp(FaceStep step, int portion) {
    gap(step, portion).setVisible(false);
    tool(step).takeFrom(handle(step).position());
}

void FaceCounter::putBack(FaceStep step, int portion, Callback then) {
    CareTool& held = tool(step);
    const Vec2 home = settingOf(step).home;
    // The brush stays in sight where it lands. The other tools are put off screen, because the
    // tray's picture takes their place again.
    held.run(sequence(step == FaceStep::Cream ? held.glideTo(home) : held.stowAt(home),
                      call([this, step, portion] { gap(step, portion).setVisible(true); }),
                      call(std::move(then))));
}

}  // namespace brambleden
