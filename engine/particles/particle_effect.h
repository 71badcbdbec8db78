// What a particle file says. docs/formats.md lists its keys.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/ports/graphics.h"

namespace brambleden {

struct ParticleEffect {
    // Each particle draws its own value from value - variance to value + variance.
    struct Spread {
        double value = 0;
        double variance = 0;
    };

    // Nothing, with a report to the monitor, when the file is absent or broken.
    static std::shared_ptr<const ParticleEffect> load(const std::string& name);

    std::vector<std::shared_ptr<Texture>> textures;  // each particle draws one
    std::vector<Color> colors;                       // likewise
    Blend blend = Blend::Normal;

    double duration = -1;  // of the emission; below 0 it never ends
    int burst = 0;         // particles at the first instant
    double rate = 0;       // particles a second from then on

    Spread life;
    Spread x;
    Spread y;
    Spread angle;  // in degrees, anticlockwise from the right
    Spread speed;
    Vec2 gravity;
    double drag = 0;
    Spread sway;  // from side to side, as paper falls
    Spread size;
    double growth = 1;  // the last size as a multiple of the first
    Spread rotation;
    Spread spin;
    bool alignToMotion = false;
    double fadeIn = 0;  // shares of the life
    double fadeOut = 0;
};

}  // namespace brambleden
