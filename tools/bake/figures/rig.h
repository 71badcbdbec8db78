// What drawings and animations are made for: bones, limbs, binds, depths and switches.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/skeleton/lattice.h"
#include "tools/bake/figures/script.h"

namespace brambleden {

// What a bone does without being told.
struct Habits {
    std::map<std::string, double> follows;  // Takes these shares of other bones' turns.
    double hangs = 0;                       // Undoes this share of its parent's lean.
    double swingLength = 0;                 // Trails like a pendulum this long...
    double swingRate = 0;                   // ...that swings this often in a second.
    double shortening = 0;                  // Loses this share of its length in a fast turn.
    double lag = 0;                         // Reaches its keys this many seconds late.
};

// Three bones in a row that can reach for a point. A planted limb keeps its end where it is put,
// and level, however the body moves.
struct Limb {
    std::string name;
    int upper = 0;
    int lower = 0;
    int end = 0;
    bool planted = false;
};

struct Bind {
    std::string name;
    Lattice lattice;
    // Below this line, drawings move from one depth to another: an arm starts behind the body and
    // ends in front of it.
    double split = 0;
    std::map<std::string, std::string> splitDepths;
};

struct Switch {
    std::string name;
    std::vector<std::string> values;  // The first is the one at rest.
};

// Values of one switch, as in "mouth:talk,oh".
struct SwitchSetting {
    int switchIndex = 0;
    std::vector<int> values;
};

// Clockwise from the x axis.
double degreesOf(Vec2 vector);

// The position of the item with that name.
template <typename Named>
std::optional<int> findNamed(const std::vector<Named>& items, std::string_view name) {
    for (std::size_t index = 0; index < items.size(); ++index) {
        if (items[index].name == name) return static_cast<int>(index);
    }
    return std::nullopt;
}

struct Rig {
    std::vector<Bone> bones;
    std::vector<Habits> habits;  // One for each bone.
    std::vector<Limb> limbs;
    std::vector<Bind> binds;  // Each bone's name is a rigid bind, unless a bind takes it.
    std::vector<std::string> depths;
    std::vector<Switch> switches;

    // False if the statement is not about the rig.
    bool read(Statement statement);

    // These throw a std::runtime_error for a name that the rig lacks.
    int bone(const std::string& name) const;
    int bind(const std::string& name) const;
    int depth(const std::string& name) const;
    SwitchSetting setting(const std::string& text, bool mirrored) const;

private:
    void readBone(Words words);
    void readLimb(Words words);
    void readBind(Words head, const std::vector<Words>& rows);
};

}  // namespace brambleden
