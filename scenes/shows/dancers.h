// The three girls of a dance show, dressed and waiting on their marks.
#pragma once

#include "scenes/shows/stage_walk.h"

namespace brambleden {

inline constexpr int kDances = 4;

// Loops one of the dances, counted from 1, and returns how long one round of it takes.
double dance(Figure& girl, int number);

struct Dancers {
    struct Marks {
        Spot lizza;
        Spot anna;
        Spot heroine;
    };

    Dancers(Node& stage, const Marks& marks);

    // They stop dancing and wait for the judges.
    void rest() const;

    Figure& lizza;
    Figure& anna;
    Figure& heroine;
};

}  // namespace brambleden
