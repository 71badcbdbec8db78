// A figure's named poses and its animations, as they are written.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "tools/bake/figures/stance.h"

namespace brambleden {

// One animation, with its key poses worked out.
struct Take {
    struct Key {
        float time = 0;
        Stance stance;
    };

    // A sine that is added to one channel.
    struct Wave {
        int bone = 0;
        int channel = kTurn;
        float height = 0;
        float cycles = 0;
        float phase = 0;
    };

    // A switch that is held at a value for a while, whatever the keys say.
    struct Cue {
        float from = 0;
        float to = 0;
        SwitchSetting setting;
    };

    float length = 0;
    float duration = 0;
    float blend = 0.25F;
    bool looped = false;
    std::vector<Key> keys;
    std::vector<Wave> waves;
    std::vector<Cue> cues;
};

class Choreography {
public:
    explicit Choreography(const Rig& rig) : rig_(rig), poser_(rig) {}

    // False if the statement is neither a pose nor an animation.
    bool read(Statement statement);

    std::map<std::string, Motion> motions() const;

private:
    std::vector<Direction> linesOf(const Statement& animation, bool mirrored) const;
    Take takeOf(const Statement& animation) const;
    void readExtra(Direction line, Take& take) const;

    const Rig& rig_;
    Poser poser_;
    std::map<std::string, Statement> animations_;
};

}  // namespace brambleden
