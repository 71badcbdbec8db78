/*
 * Builds the rig from one statement at a time, chosen by its first word. Names are turned into
 * indices as soon as they are read, so a bone must come before the children, limbs and binds that
 * name it, and an unknown name throws. Bones and their habits are added together and share an
 * index. Binds and bones of the left side are mirrored while they are read.
 */
#include "tools/bake/figures/rig.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <sstream>
#include <stdexcept>

namespace brambleden {
namespace {

int known(std::optional<int> index, const std::string& kind, const std::string& name) {
    if (!index) throw std::runtime_error("the rig has no " + kind + " \"" + name + '"');
    return *index;
}

std::optional<int> findWord(const std::vector<std::string>& words, const std::string& word) {
    const auto found = std::ranges::find(words, word);
    if (found == words.end()) return std::nullopt;
    return static_cast<int>(found - words.begin());
}

}  // namespace

// False means that the first word is none of the rig's, which leaves the statement to the caller.
bool Rig::read(Statement statement) {
    Words& head = statement.head;
    if (head.take("bone")) {
        for (const Words& side : head.sides()) readBone(side);
    } else if (head.take("bind")) {
        for (const Words& side : head.sides()) readBind(side, statement.body);
    } else if (head.take("limb")) {
        for (const Words& side : head.sides()) readLimb(side);
    } else if (head.take("switch")) {
        for (Words& side : head.sides()) switches.push_back({side.word(), side.rest()});
    } else if (head.take("depths")) {
        // Replaces any depths read before; the lines of the body are then added to those of the
        // head. A depth's index is its place in this list.
        depths = head.rest();
        for (Words& line : statement.body) {
            std::ranges::move(line.rest(), std::back_inserter(depths));
        }
    } else {
        return false;
    }
    return true;
}

int Rig::bone(const std::string& name) const {
    return known(findNamed(bones, name), "bone", name);
}

int Rig::bind(const std::string& name) const {
    return known(findNamed(binds, name), "bind", name);
}

int Rig::depth(const std::string& name) const {
    return known(findWord(depths, name), "depth", name);
}

SwitchSetting Rig::setting(const std::string& text, bool mirrored) const {
    std::istringstream in(text);
    std::string name;
    std::getline(in, name, ':');
    // Only the switch's name is mirrored; the values are looked up as written. "mouth:open,shut"
    // gives the switch "mouth" and the indices of "open" and "shut" among its values.
    if (mirrored) name = onOtherSide(name);
    SwitchSetting setting{known(findNamed(switches, name), "switch", name)};
    for (std::string value; std::getline(in, value, ',');) {
        setting.values.push_back(
            known(findWord(switches[setting.switchIndex].values, value), "attachment", text));
    }
    if (setting.values.empty()) throw std::runtime_error('"' + text + "\" names no value");
    return setting;
}

void Rig::readBone(Words words) {
    Bone added{words.word()};
    // A number here means that no parent is named. A parent must already have been read, so its
    // index is lower than its child's.
    if (!words.atNumber()) added.parent = bone(words.word());
    added.pivot = words.point();
    // A pivot written as 40, 300 becomes -40, 300 on the left.
    if (sideOf(added.name) < 0) added.pivot.x = -added.pivot.x;

    Habits habit;
    while (words.take("follows")) habit.follows.insert({words.word(), words.number()});
    // From here each option is tried once and in this order, so one written out of turn is left
    // over and fails at the end check.
    if (words.take("hangs")) habit.hangs = words.number();
    if (words.take("swings")) {
        habit.swingLength = words.number();
        habit.swingRate = words.number();
    }
    if (words.take("shortens")) habit.shortening = words.number();
    if (words.take("lags")) habit.lag = words.number();
    words.expectEnd();

    // Without a bind of its own name, a bone gets a lattice of one point that hangs wholly on it.
    // The index is that of the bone added just below, so this has to come first.
    if (!findNamed(binds, added.name)) {
        binds.push_back({added.name, {{0}, {0}, {static_cast<int>(bones.size())}}});
    }
    bones.push_back(added);
    habits.push_back(habit);
}

// A limb's bones are scaled along the lines between its joints.
void Rig::readLimb(Words words) {
    const Limb limb{words.word(), bone(words.word()), bone(words.word()), bone(words.word()),
                    words.take("planted")};
    words.expectEnd();
    for (const auto& [from, to] : {std::pair{limb.upper, limb.lower}, {limb.lower, limb.end}}) {
        // The tilt is measured from the direction (0, 1), which is at 90 degrees. A next joint at
        // (10, 10) from this one lies at 45, so the tilt is -45. Both pivots must be final by now.
        bones[from].tilt = degreesOf(bones[to].pivot - bones[from].pivot) - degreesOf({0, 1});
    }
    limbs.push_back(limb);
}

double degreesOf(Vec2 vector) {
    return std::atan2(vector.y, vector.x) * 180 / std::numbers::pi;
}

void Rig::readBind(Words head, const std::vector<Words>& rows) {
    Bind added{head.word()};
    Lattice& lattice = added.lattice;
    while (!head.done()) lattice.columns.push_back(head.number());
    if (lattice.columns.empty()) lattice.columns = {0};
    const bool left = sideOf(added.name) < 0;
    if (left) {
        // Reversing as well as negating keeps the order rising: 10 20 50 becomes -50 -20 -10. The
        // names in each row are reversed below to stay with their columns.
        std::ranges::reverse(lattice.columns);
        for (double& column : lattice.columns) column = -column;
    }

    for (const Words& written : rows) {
        Words row = written.onSide(left ? 'l' : 'r');
        // A split line gives a height and pairs of depth names; it adds no row to the lattice.
        if (row.take("split")) {
            added.split = row.number();
            while (!row.done()) {
                const std::string above = row.word();
                added.splitDepths[above] = row.word();
            }
            continue;
        }
        lattice.rows.push_back(row.number());
        auto names = row.rest();
        // A single name stands for the whole row.
        if (names.size() == 1) names.resize(lattice.columns.size(), std::string(names[0]));
        if (names.size() != lattice.columns.size()) row.fail("name one bone, or one a column");
        if (left) std::ranges::reverse(names);
        // Stored row by row, so with 3 columns the bone of row 2, column 1, both counted from 0,
        // is at 2 * 3 + 1 = 7.
        for (const auto& name : names) lattice.bones.push_back(bone(name));
    }
    // The new bind takes the place of an earlier one of that name, such as the one readBone adds
    // by default.
    std::erase_if(binds, [&](const Bind& other) { return other.name == added.name; });
    binds.push_back(added);
}

}  // namespace brambleden
