/*
 * Turns raw timings into the figures that the benchmarks print: laps, percentiles, and an aligned
 * line that sets a value beside its target.
 */
#include "benchmarks/game/measuring.h"

#include <algorithm>
#include <cstdio>

namespace brambleden {
namespace {

void report(const std::string& what, double value, const char* bound, double target,
            const char* unit, bool met) {
    std::printf("%-52s %8.2f %-5s  target %s %-6.4g %s\n", what.c_str(), value, unit, bound, target,
                met ? "met" : "MISSED");
}

}  // namespace

double Stopwatch::lap() {
    const double elapsed = milliseconds();
    start_ = Clock::now();
    return elapsed;
}

double percentile(std::vector<double> values, int inHundred) {
    if (values.empty()) return 0;
    std::ranges::sort(values);
    // Takes the nearest rank, rounded up: of 50 values, 50 in 100 gives index 2499 / 100 = 24, the
    // 25th, and 100 gives the last. inHundred must be at least 1, because the subtraction is
    // unsigned.
    return values[(values.size() * inHundred - 1) / 100];
}

void reportAtMost(const std::string& what, double value, double target, const char* unit) {
    report(what, value, "<=", target, unit, value <= target);
}

void reportAtLeast(const std::string& what, double value, double target, const char* unit) {
    report(what, value, ">=", target, unit, value >= target);
}

}  // namespace brambleden
