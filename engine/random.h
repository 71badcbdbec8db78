// Draws from the one Mersenne twister that the whole game shares.
#pragma once

namespace brambleden {

// Uniform, with both ends included.
int randomInt(int lowest, int highest);
// Uniform in [lowest, limit).
double randomReal(double lowest, double limit);

}  // namespace brambleden
