// The three kinds of sound source. docs/art-pipeline.md describes their formats.
#pragma once

#include "tools/bake/core/oven.h"

namespace brambleden {

// A table of clips, speakers and words, spoken by flite.
std::vector<Job> readVoices(const std::filesystem::path& file);

// Recipes of layers that sox synthesises.
std::vector<Job> readEffects(const std::filesystem::path& file);

// ABC tunes, played by FluidSynth.
std::vector<Job> readTunes(const std::filesystem::path& file);

}  // namespace brambleden
