/*
 * Checks the dress and then the sandals, each after a tap on its zone, and reports one outcome:
 * failed at the first cross, or passed after two ticks.
 */
#include "scenes/shows/dress_checklist.h"

namespace brambleden {
namespace {

constexpr Rect kDressZone{510, 440, 100, 150};
constexpr Vec2 kSlide{500, 0};

}  // namespace

DressChecklist::DressChecklist(SceneFrame& scene, int z, const Rect& sandals, Outcomes outcomes)
    : Sprite("CmnCheckList2.png"),
      scene_(scene),
      sandalsZone_(sandals),
      outcomes_(std::move(outcomes)),
      dress_(addCheck(DRESS_SEL[1], {92, 250})),
      sandals_(addCheck(DRESS_SEL[2], {92, 170})) {
    setPosition({-315, 210});
    setZ(z);
}

// Item 0 means that nothing is worn and gives a cross. The sprite is made at scale 0, so it stays
// unseen until mark() pops it in.
DressChecklist::Check DressChecklist::addCheck(int item, Vec2 position) {
    const bool worn = item != 0;
    return {worn, Gen.GetSprite(*this, 0, worn ? "CmnCheck1.png" : "CmnCheck2.png", position)};
}

void DressChecklist::start() {
    run(slideIn(0.5, kSlide));
    scene_.awaitTap(1, {.area = kDressZone}, [this] { checkDress(); });
}

bool DressChecklist::mark(const Check& check) {
    check.mark.run(popIn(0.5));
    return check.worn;
}

void DressChecklist::checkDress() {
    if (!mark(dress_)) return outcomes_.failed();
    scene_.awaitTap(0.5, {.area = sandalsZone_}, [this] { checkSandals(); });
}

void DressChecklist::checkSandals() {
    if (!mark(sandals_)) return outcomes_.failed();
    run(sequence(wait(0.5), backIn(moveBy(0.5, -kSlide))));
    // This does not wait for the board, which takes another second to leave.
    outcomes_.passed();
}

}  // namespace brambleden
