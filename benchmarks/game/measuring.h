// Clocks, percentiles, and the way a figure is printed beside its target.
#pragma once

#include <chrono>
#include <string>
#include <vector>

namespace brambleden {

class Stopwatch {
public:
    double milliseconds() const {
        return std::chrono::duration<double, std::milli>(Clock::now() - start_).count();
    }
    // The time so far. It then starts anew.
    double lap();

private:
    using Clock = std::chrono::steady_clock;
    Clock::time_point start_ = Clock::now();
};

// The value that this many in 100 do not exceed.
double percentile(std::vector<double> values, int inHundred);

void reportAtMost(const std::string& what, double value, double target, const char* unit);
void reportAtLeast(const std::string& what, double value, double target, const char* unit);

}  // namespace brambleden
