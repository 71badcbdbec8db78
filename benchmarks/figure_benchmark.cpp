// What the heroine, the largest figure, costs. Loading her while she is in use must stay under 2
// ms.

#include <benchmark/benchmark.h>

#include <filesystem>

#include "app/look/look.h"
#include "engine/graph/canvas.h"
#include "tests/support/recording_ports.h"

namespace brambleden {
namespace {

// The order of the members matters: the engine is built on the ports of recorded, so recorded must
// be made before it and destroyed after it.
struct HeadlessEngine {
    RecordingPorts recorded;
    Engine engine{recorded.ports(), {BRAMBLEDEN_RESOURCES, std::filesystem::temp_directory_path()}};
};

void loadFigureFirstTime(benchmark::State& state) {
    const HeadlessEngine headless;
    // No other figure is alive between rounds, which is the difference from
    // loadAndResetFigureInUse. DoNotOptimize keeps the compiler from dropping the unused result.
    for (auto _ : state) benchmark::DoNotOptimize(Figure(kMainGirl, "Idle_eb").hasSlot("D_0"));
}

void loadAndResetFigureInUse(benchmark::State& state) {
    const HeadlessEngine headless;
    // Never played or drawn: it lives through the whole loop so that she is in use at each load.
    const Figure inUse(kMainGirl);
    for (auto _ : state) {
        Figure girl(kMainGirl, "Idle_eb");
        HideAllSlot(girl);
    }
    // Only a note beside the result; a slower run does not fail.
    state.SetLabel("target <= 2 ms");
}

void advanceFigure(benchmark::State& state) {
    const HeadlessEngine headless;
    Figure girl(kMainGirl, "Walk");
    // One step of a 60th of a second. The walk goes on from round to round, so the mean covers
    // many poses.
    for (auto _ : state) girl.advanceTree(1.0 / 60);
}

void drawFigure(benchmark::State& state) {
    const HeadlessEngine headless;
    Figure girl(kMainGirl, "Walk");
    // Dressed once, before the timing, so that each round draws the same look.
    RandomLook(girl);
    DrawList list;
    for (auto _ : state) {
        Canvas canvas(list, {768, 1280});
        girl.drawTree(canvas, Transform::shift({384, 100}));
    }
    // Three indices make a triangle, so 3000 of them count as 1000.
    state.counters["triangles"] = static_cast<double>(list.indices.size() / 3);
}

BENCHMARK(loadFigureFirstTime)->Unit(benchmark::kMillisecond);
BENCHMARK(loadAndResetFigureInUse)->Unit(benchmark::kMillisecond);
BENCHMARK(advanceFigure);
BENCHMARK(drawFigure)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace brambleden
