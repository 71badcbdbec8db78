/*
 * Collects pose and animation statements and turns the animations into skeleton motions. Poses go
 * to the poser at once, but animations are stored unparsed, so that motions, called after the last
 * read, can resolve them in whatever order they were written. For each one, linesOf gathers its
 * own and borrowed lines, takeOf builds a Take of keys, waves and cues from them, and perform
 * makes the motion.
 */
#include "tools/bake/figures/choreography.h"

#include <algorithm>
#include <array>

#include "tools/bake/figures/performance.h"

namespace brambleden {
namespace {

// A name's position is its channel number, so the order must agree with kTurn and kMoveX.
constexpr std::array<std::string_view, kChannelCount> kChannelNames{"turn", "x", "y", "width",
                                                                    "height"};
constexpr double kBlinkSeconds = 0.13;

Take::Wave readWave(const Rig& rig, Words words, bool mirrored) {
    const std::string name = mirrored ? onOtherSide(words.word()) : words.word();
    const auto channel = std::ranges::find(kChannelNames, words.word());
    if (channel == kChannelNames.end()) words.fail("there is no such channel");
    // Braces fix the evaluation order from left to right, so the numbers are read as they are
    // written. The third may be left out and is then 0.
    Take::Wave wave{rig.bone(name), static_cast<int>(channel - kChannelNames.begin()),
                    words.number(), words.number(), words.atNumber() ? words.number() : 0};
    words.expectEnd();
    const auto [turnSign, xSign] = Poser::signsFor(name, mirrored);
    if (wave.channel == kTurn) wave.height *= turnSign;
    if (wave.channel == kMoveX) wave.height *= xSign;
    return wave;
}

}  // namespace

bool Choreography::read(Statement statement) {
    if (statement.head.take("pose")) {
        const std::string name = statement.head.word();
        // What follows the name on the head's line becomes the first line of the pose.
        statement.body.insert(statement.body.begin(), statement.head);
        poser_.define(name, std::move(statement.body));
    } else if (statement.head.take("animation")) {
        const std::string name = statement.head.word();
        animations_.insert_or_assign(name, std::move(statement));
    } else {
        return false;
    }
    return true;
}

std::map<std::string, SkeletonMotion> Choreography::motions() const {
    std::map<std::string, SkeletonMotion> motions;
    for (const auto& [name, animation] : animations_) {
        motions[name] = perform(takeOf(animation), rig_, poser_);
    }
    return motions;
}

// An animation's lines, with those of the animations that it is like in their places.
std::vector<Direction> Choreography::linesOf(const Statement& animation, bool mirrored) const {
    std::vector<Direction> lines;
    // Each line is copied, because taking words from it must not use up the stored statement,
    // which other animations may be like.
    for (Words line : animation.body) {
        if (!line.take("like")) {
            lines.push_back({line, mirrored});
            continue;
        }
        const std::string name = line.word();
        const bool flipped = name.starts_with('~');
        const auto model = animations_.find(name.substr(flipped));
        if (model == animations_.end() || &model->second == &animation) {
            line.fail("there is no other animation \"" + name + '"');
        }
        // Two mirrorings cancel: if a is like ~b and b is like ~c, b's lines are mirrored in a and
        // c's are not. Only the body is borrowed; length and loop come from the animation's own
        // head.
        std::ranges::move(linesOf(model->second, mirrored != flipped), std::back_inserter(lines));
    }
    return lines;
}

Take Choreography::takeOf(const Statement& animation) const {
    Words head = animation.head;
    Take take{.length = head.number()};
    take.looped = head.take("loop");
    take.duration = head.take("counts") ? head.number() : take.length;
    head.expectEnd();

    Stance base = poser_.atRest();
    std::vector<Direction> keys;
    std::vector<Direction> always;
    // The lines are sorted by kind first, so that a base line counts for the keys written above it
    // too.
    for (Direction& line : linesOf(animation, false)) {
        if (line.words.atNumber()) {
            keys.push_back(line);
        } else if (line.words.take("base")) {
            poser_.apply(line, base);
        } else if (line.words.take("always")) {
            always.push_back(line);
        } else {
            readExtra(line, take);
        }
    }

    for (Direction& line : keys) {
        const double time = line.words.number();
        const bool first = take.keys.empty();
        // Times must rise strictly. In a loop of length 2 a key at 2 is refused, because that
        // moment is the start again; without the loop it is accepted.
        if ((!first && time <= take.keys.back().time) || time > take.length ||
            (take.looped && time == take.length)) {
            line.words.fail("the key is out of order, or past the end");
        }
        // The + is taken before first is tested, so it is consumed on the first key too, although
        // that key starts from the base.
        Stance stance = line.words.take("+") && !first ? take.keys.back().stance : base;
        poser_.apply(line, stance);
        take.keys.push_back({time, std::move(stance)});
    }
    // Without keys the base is held from 0, so a take has at least one key.
    if (take.keys.empty()) take.keys.push_back({0, base});
    for (Take::Key& key : take.keys) {
        // Applied last, so that a key with + starts from a stance without these lines and does not
        // receive them twice.
        for (const Direction& line : always) poser_.apply(line, key.stance);
    }
    return take;
}

void Choreography::readExtra(Direction line, Take& take) const {
    Words& words = line.words;
    const auto setting = [&](const std::string& text) { return rig_.setting(text, line.mirrored); };
    if (words.take("wave")) {
        for (const Words& clause : words.clauses()) {
            for (const Words& side : clause.sides()) {
                take.waves.push_back(readWave(rig_, side, line.mirrored));
            }
        }
        return;
    }
    if (words.take("blend")) {
        take.blend = words.number();
    } else if (words.take("during")) {
        take.cues.push_back({words.number(), words.number(), setting(words.word())});
    } else if (words.take("blink")) {
        while (!words.done()) {
            const double time = words.number();
            // A blink at 1.5 shuts the eyes from 1.5 to 1.63.
            take.cues.push_back({time, time + kBlinkSeconds, setting("eyes:shut")});
        }
    } else if (words.take("cycle")) {
        const std::string prefix = words.word() + ':';
        const auto values = words.rest();
        // The values share the length equally: four in a length of 2 last 0.5 each, starting at 0,
        // 0.5, 1 and 1.5.
        const double step = take.length / static_cast<double>(values.size());
        for (double time = 0; const std::string& value : values) {
            take.cues.push_back({time, time + step, setting(prefix + value)});
            time += step;
        }
    }
    // A line with an unknown first word enters no branch and arrives here with its words unread.
    words.expectEnd();
}

}  // namespace brambleden
