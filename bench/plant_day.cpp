// SPDX-License-Identifier: MIT
// The benchmark of one plant day, the pure model alone.
#include <benchmark/benchmark.h>

#include "plant/plant.h"

namespace {

// One day of a plant at work: controls set mid-range, every readout worked out.
void PlantDay(benchmark::State& run)
{
    plant::Plant plant;
    plant.NewGame();
    const plant::Settings settings{.pump1 = 60, .pump2 = 60, .rods = 30};
    for (auto _ : run) {
        plant::DayResult day = plant.Day(settings);
        benchmark::DoNotOptimize(day);
        benchmark::DoNotOptimize(plant.state.TempA);
    }
}
BENCHMARK(PlantDay);

}  // namespace
