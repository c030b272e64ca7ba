// SPDX-License-Identifier: MIT
// The benchmark of one plant day on the headless display.
#include <benchmark/benchmark.h>

#include "plant/plant.h"
#include "support/headless_display.h"

namespace {

// One day of a plant at work: controls set mid-range, every readout written.
void PlantDay(benchmark::State& run)
{
    HeadlessDisplay display;
    plant::Plant plant(display);
    plant.NewGame();
    display.SetPosition(plant::ScrollBar::Rods, 70);
    display.SetPosition(plant::ScrollBar::Pump1, 40);
    display.SetPosition(plant::ScrollBar::Pump2, 40);
    for (auto _ : run) {
        plant.Timer1Timer();
        display.messages.clear();
        benchmark::DoNotOptimize(plant.state.TempA);
    }
}
BENCHMARK(PlantDay);

}  // namespace
