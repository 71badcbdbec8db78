// One of the two girls in the pool, seen from behind.
#pragma once

#include "engine/skeleton/figure.h"

namespace brambleden {

class Swimmer : public Figure {
public:
    // The figure holds both, each with animations of her own number.
    enum class Who { Heroine = 1, Rival };

    Swimmer(Who who, Vec2 position);

    void rest() { play(idle_); }
    void swim() { play(stroke_); }
    void swimAfterResting() { queue(stroke_); }

private:
    std::string idle_;
    std::string stroke_;
};

}  // namespace brambleden
