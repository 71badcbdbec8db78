/*
 * Changes a stance clause by clause. apply cuts a direction at its commas and into sides, and
 * applyClause hands each piece to a switch, a limb, a bone or, by calling apply again, a named
 * pose. The stance keeps planted limbs as unsolved aims throughout. Where a clause needs to know
 * where bones really are, solved works that out on a copy, and only the channels of the addressed
 * bones are written back.
 */
#include "tools/bake/figures/stance.h"

#include <cmath>

#include "tools/bake/figures/reach.h"

namespace brambleden {
namespace {

Vec2 signedPoint(Words& clause, double xSign) {
    const Vec2 point = clause.point();
    return {point.x * xSign, point.y};
}

// Replaces the move instead of adding to it, so an empty vector clears it.
void moveBy(BonePose& bone, Vec2 move) {
    bone[kMoveX] = move.x;
    bone[kMoveY] = move.y;
}

}  // namespace

void Poser::define(const std::string& name, std::vector<Words> lines) {
    poses_.insert_or_assign(name, std::move(lines));
}

Stance Poser::atRest() const {
    Stance stance{std::vector(rig_.bones.size(), kAtRest), std::vector(rig_.switches.size(), 0)};
    if (const auto rest = poses_.find("rest"); rest != poses_.end()) {
        for (const Words& line : rest->second) apply({line}, stance);
    }
    return stance;
}

void Poser::apply(const Direction& direction, Stance& stance) const {
    // Clauses act in order on the same stance, so a later "aim" or "to" builds on what earlier
    // ones did.
    for (const Words& clause : direction.words.clauses()) {
        for (const Words& side : clause.sides()) applyClause(side, direction.mirrored, stance);
    }
}

// The bones are a copy, so the caller's aims survive and can be solved again after a change.
// Feeding a result back in would add the followers' shares twice.
std::vector<BonePose> Poser::solved(std::vector<BonePose> bones) const {
    for (const Limb& limb : rig_.limbs) {
        if (!limb.planted) continue;
        BonePose& end = bones[limb.end];
        const Vec2 target = rig_.bones[limb.end].pivot + Vec2{end[kMoveX], end[kMoveY]};
        // The move was an aim, not an offset, so it is cleared before the limb is placed.
        moveBy(end, {});
        reach(rig_, limb, target, bones[limb.lower][kTurn], bones);
        // Takes away the lean that the limb passes on: with the lower bone at 30 degrees, a wanted
        // 5 becomes -25.
        end[kTurn] -= placeBones(rig_.bones, bones)[limb.lower].angle;
    }
    // Runs after the limbs, so that followers take shares of solved turns. Bones go by index, so a
    // leader that is itself a follower passes its share on only if it comes first.
    for (std::size_t bone = 0; bone < bones.size(); ++bone) {
        for (const auto& [leader, share] : rig_.habits[bone].follows) {
            bones[bone][kTurn] += bones[rig_.bone(leader)][kTurn] * share;
        }
    }
    return bones;
}

// On either side, positive means outwards; in the middle, clockwise and to the right.
Vec2 Poser::signsFor(const std::string& bone, bool mirrored) {
    // Mirroring needs no sign here, because the caller has already swapped the name, and the other
    // side has the opposite signs.
    if (const int side = sideOf(bone)) return {-side, side};
    return mirrored ? Vec2{-1, -1} : Vec2{1, 1};
}

void Poser::applyClause(Words clause, bool mirrored, Stance& stance) const {
    const std::string written = clause.word();
    const std::string subject = mirrored ? onOtherSide(written) : written;
    const bool flipped = written.starts_with('~');

    // The order decides between equal names: a limb hides a bone, and both hide a pose.
    if (written.find(':') != written.npos) {
        const SwitchSetting setting = rig_.setting(written, mirrored);
        stance.switches[setting.switchIndex] = setting.values.front();
    } else if (const auto limb = findNamed(rig_.limbs, subject)) {
        poseLimb(rig_.limbs[*limb], clause, mirrored, stance);
    } else if (const auto bone = findNamed(rig_.bones, subject)) {
        poseBone(*bone, clause, mirrored, stance);
    } else if (const auto pose = poses_.find(written.substr(flipped)); pose != poses_.end()) {
        // Two mirrorings cancel out, so a "~" pose inside a mirrored one is read as written.
        for (const Words& line : pose->second) apply({line, mirrored != flipped}, stance);
    } else {
        clause.fail('"' + written + "\" is no bone, limb or pose");
    }
    // Leftover words are an error, so the parts of a clause have to come in the order in which the
    // branches take them.
    clause.expectEnd();
}

void Poser::poseBone(int bone, Words& clause, bool mirrored, Stance& stance) const {
    const auto [turnSign, xSign] = signsFor(rig_.bones[bone].name, mirrored);
    BonePose& held = stance.bones[bone];
    if (clause.atNumber()) held[kTurn] = clause.number() * turnSign;
    if (clause.take("aim")) {
        // With a turn of 10 placed at 50 degrees, an aim of 90 gives 10 + 90 - 50 = 50. The
        // remainder keeps the result between -180 and 180.
        const double angle = placeBones(rig_.bones, solved(stance.bones))[bone].angle;
        held[kTurn] = std::remainder(held[kTurn] + clause.number() * turnSign - angle, 360.0);
    }
    if (clause.take("move")) moveBy(held, signedPoint(clause, xSign));
    if (clause.take("to")) {
        // Cleared first, so that the places show where the bone is without any move.
        moveBy(held, {});
        const auto places = placeBones(rig_.bones, solved(stance.bones));
        const Vec2 point = signedPoint(clause, xSign);
        const Vec2 target = carrierOf(clause, mirrored, places, -1).carry(point);
        // The missing distance is turned back by the lean that the bone gets from elsewhere:
        // placed at 50 with a turn of 10, it is turned by -40.
        moveBy(held, turned(target - places[bone].carry(rig_.bones[bone].pivot),
                            held[kTurn] - places[bone].angle));
    }
    if (clause.take("size")) {
        held[kScaleX] = clause.number();
        held[kScaleY] = clause.number();
    }
}

void Poser::poseLimb(const Limb& limb, Words& clause, bool mirrored, Stance& stance) const {
    const auto [turnSign, xSign] = signsFor(limb.name, mirrored);
    auto& bones = stance.bones;
    if (limb.planted) {
        if (!clause.take("to")) clause.fail("a planted limb can only reach");
        // solved adds the pivot again: with a pivot at x 20, a written 35 is held as 15.
        moveBy(bones[limb.end], signedPoint(clause, xSign) - rig_.bones[limb.end].pivot);
        if (clause.take("bend")) bones[limb.lower][kTurn] = clause.number();
    } else if (clause.take("to")) {
        const Vec2 target = signedPoint(clause, xSign);
        const bool via = clause.take("via");
        const Vec2 joint = via ? signedPoint(clause, xSign) : Vec2{};
        const Fold fold = clause.take("inwards")    ? Fold::Inwards
                          : clause.take("outwards") ? Fold::Outwards
                                                    : Fold::Shortest;
        const double bend = clause.take("bend") ? clause.number() : 1;
        auto whole = solved(bones);
        // Without "on", the point goes along with the bone that the limb hangs from.
        const BonePlace carrier = carrierOf(clause, mirrored, placeBones(rig_.bones, whole),
                                            rig_.bones[limb.upper].parent);
        // Followers such as a shoulder move with the limb, so the first answer is corrected.
        for (int round = 0; round < 2; ++round, whole = solved(bones)) {
            if (via) {
                reachThrough(rig_, limb, carrier.carry(joint), carrier.carry(target), fold, whole);
            } else {
                reach(rig_, limb, carrier.carry(target), bend, whole);
            }
            // Just these two bones are copied back. The rest of whole includes followers' shares,
            // which the next call of solved would add again.
            for (const int bone : {limb.upper, limb.lower}) bones[bone] = whole[bone];
        }
    } else {
        for (const int bone : {limb.upper, limb.lower, limb.end}) {
            bones[bone] = kAtRest;
            // Missing numbers leave a bone at rest: "arm_r 20 30" turns the upper bone by -20, the
            // lower by -30 and the end not at all.
            if (clause.atNumber()) bones[bone][kTurn] = clause.number() * turnSign;
        }
    }
}

// The bone that takes a written point along: the one named after "on", if any.
BonePlace Poser::carrierOf(Words& clause, bool mirrored, const std::vector<BonePlace>& places,
                           int otherwise) const {
    if (!clause.take("on")) return otherwise < 0 ? BonePlace{} : places[otherwise];
    const std::string name = clause.word();
    return places[rig_.bone(mirrored ? onOtherSide(name) : name)];
}

}  // namespace brambleden
