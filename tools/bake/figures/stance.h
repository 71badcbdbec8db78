// Poses as an animator writes them ("hips move 8 0, arm_r to 48 -462, mouth:smile"), turned into
// the channels of bones.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/skeleton/pose.h"
#include "tools/bake/figures/rig.h"

namespace brambleden {

// A pose whose planted limbs are not solved yet. The end bone of such a limb holds the aim in their
// place: its move is from its set-up pivot and its turn from upright, whatever the body does. The
// turn of the limb's lower bone holds the bend.
struct Stance {
    std::vector<BonePose> bones;
    std::vector<int> switches;
};

// A line of clauses, to be read as written or as its mirror image.
struct Direction {
    Words words;
    bool mirrored = false;
};

class Poser {
public:
    explicit Poser(const Rig& rig) : rig_(rig) {}

    void define(const std::string& name, std::vector<Words> lines);

    // What every key starts from: the set-up pose, changed by the pose named "rest".
    Stance atRest() const;
    void apply(const Direction& direction, Stance& stance) const;

    // The bones with the planted limbs solved and the followers in tow.
    std::vector<BonePose> solved(std::vector<BonePose> bones) const;

    // What a written turn and a written x are multiplied by for that bone.
    static Vec2 signsFor(const std::string& bone, bool mirrored);

private:
    void applyClause(Words clause, bool mirrored, Stance& stance) const;
    void poseBone(int bone, Words& clause, bool mirrored, Stance& stance) const;
    void poseLimb(const Limb& limb, Words& clause, bool mirrored, Stance& stance) const;
    BonePlace carrierOf(Words& clause, bool mirrored, const std::vector<BonePlace>& places,
                        int otherwise) const;

    const Rig& rig_;
    std::map<std::string, std::vector<Words>> poses_;
};

}  // namespace brambleden
