/*
 * Keeps one list of all skills, sorted again by rank and name as each is constructed.
 */
#include "tools/playtest/skill.h"

#include <algorithm>

namespace brambleden {
namespace {

// A local static exists from its first use, so skills can enrol in whatever order the files'
// statics are set up.
std::vector<const Skill*>& enrolled() {
    static std::vector<const Skill*> skills;
    return skills;
}

}  // namespace

Skill::Skill(std::string_view name, Rank rank, Play play) : name(name), rank(rank), play(play) {
    enrolled().push_back(this);
    std::ranges::sort(enrolled(), {},
                      [](const Skill* skill) { return std::pair(skill->rank, skill->name); });
}

const std::vector<const Skill*>& Skill::inTurn() {
    return enrolled();
}

}  // namespace brambleden
