// One thing that the autoplayer knows how to do. Each file in skills/ defines its own:
//
//     const Skill kDialPad{"dial pad", Skill::Rank::Scene, dial};
#pragma once

#include <string_view>
#include <vector>

namespace brambleden {

class Autoplayer;

struct Skill {
    // The order in which skills get their turn. Those of one rank go by name.
    enum class Rank {
        Popup,     // something covers the scene and waits for an answer
        Scene,     // knows better than the hint hand
        Hint,      // follows the hint hand
        Unhinted,  // only while the hand asks for nothing
        Onward,    // leaves the scene
    };

    // Looks, and returns false if there is nothing for it to do; the next skill then has its turn.
    // Otherwise it acts, for as long as it likes, and returns true; the turns then start over.
    using Play = bool (*)(Autoplayer&);

    // Enrols the skill, which must have static storage.
    Skill(std::string_view name, Rank rank, Play play);
    static const std::vector<const Skill*>& inTurn();

    std::string_view name;
    Rank rank;
    Play play;
};

}  // namespace brambleden
