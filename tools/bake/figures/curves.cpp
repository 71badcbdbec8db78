/*
 * Evaluates a smooth curve through a few keys and, the other way round, picks the samples that
 * straight lines can run between. smoothValue finds the two keys around a time and takes their
 * slopes with the help of one more neighbour on each side, which keyAt makes up past the ends.
 * Both ways need at least one entry, sorted by time.
 */
#include "tools/bake/figures/curves.h"

#include <algorithm>
#include <cmath>

namespace brambleden {
namespace {

// Keys go on past both ends: repeated if there is a period, else level.
Keyframe keyAt(const std::vector<Keyframe>& keys, int index, double period) {
    const int count = static_cast<int>(keys.size());
    if (period == 0) {
        // Index -1 gives the first value again at a time 1 earlier, so the slope out there is 0
        // and its span is never empty.
        const int inside = std::clamp(index, 0, count - 1);
        return {keys[inside].time + static_cast<double>(index - inside), keys[inside].value};
    }
    // With 3 keys, index -1 gives inside 2 and rounds -1: the last key, one period earlier.
    const int inside = (index % count + count) % count;
    const int rounds = (index - inside) / count;
    return {keys[inside].time + period * rounds, keys[inside].value};
}

double slope(Keyframe from, Keyframe to) {
    return (to.value - from.value) / (to.time - from.time);
}

double slopeThrough(Keyframe before, Keyframe key, Keyframe after) {
    const double in = slope(before, key);
    const double out = slope(key, after);
    // The harmonic mean: slopes 1 and 3 give 1.5. It stays below twice the gentler slope, which
    // prevents overshooting.
    return in * out <= 0 ? 0 : 2 * in * out / (in + out);
}

}  // namespace

double smoothValue(const std::vector<Keyframe>& keys, double time, double period) {
    if (period > 0) time -= period * std::floor(time / period);
    const auto next =
        static_cast<int>(std::ranges::upper_bound(keys, time, {}, &Keyframe::time) - keys.begin());
    const Keyframe from = keyAt(keys, next - 1, period);
    const Keyframe to = keyAt(keys, next, period);
    if (from.value == to.value) return from.value;

    const double length = to.time - from.time;
    const double leaving = slopeThrough(keyAt(keys, next - 2, period), from, to) * length;
    const double arriving = slopeThrough(from, to, keyAt(keys, next + 1, period)) * length;
    const double t = (time - from.time) / length;
    return std::lerp(from.value, to.value, t * t * (3 - 2 * t)) +
           t * (1 - t) * (leaving * (1 - t) - arriving * t);
}

std::vector<Keyframe> thinned(const std::vector<Keyframe>& samples, double tolerance) {
    const auto covers = [&](std::size_t first, std::size_t last) {
        const Keyframe from = samples[first];
        const double rise = slope(from, samples[last]);
        return std::all_of(&samples[first], &samples[last], [&](Keyframe sample) {
            return std::abs(from.value + rise * (sample.time - from.time) - sample.value) <=
                   tolerance;
        });
    };
    std::vector<Keyframe> keys{samples.front()};
    for (std::size_t first = 0, last = 1; last < samples.size(); ++last) {
        // Sets a key only where a line to the next sample would miss one in between.
        if (last + 1 < samples.size() && covers(first, last + 1)) continue;
        keys.push_back(samples[last]);
        first = last;
    }
    return keys;
}

}  // namespace brambleden
