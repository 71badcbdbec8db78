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
        double time = 0;
        Stance stance;
    };

    // A sine that is added to one channel.
    struct Wave {
        int bone = 0;
        int channel = kTurn;
        double height = 0;
        double cycles = 0;
        double phase = 0;
    };

    // A switch that is held at a value for a while, whatever the keys say.
    struct Cue {
        double from = 0;
        double to = 0;
        SwitchSetting setting;
    };

    double length = 0;
    double duration = 0;
    double blend = 0.25;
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

    std::map<std::string, SkeletonMotion> motions() const;

private:
    std::vector<Direction> linesOf(const Statement& animation, bool mirrored) const;
    Take takeOf(const Statement& animation) const;
    void readExtra(Direction line, Take& take) const;

    const Rig& rig_;
    Poser poser_;
    std::map<std::string, Statement> animations_;
};

}  // namespace brambleden
