// kelvara-bench: the game's speed and memory figures, each beside its goal.

#include <cstdio>
#include <cstdlib>
#include <string>

#include <benchmark/benchmark.h>

#include "application.h"
#include "figures.h"

namespace {

// Keeps the mean time of the one benchmark for the summary.
class DayCostReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration)
                ns = run.GetAdjustedRealTime();
    }
    double ns = 0;
};

void Row(const char* what, double game, double bare, const char* unit, const char* goal)
{
    std::printf("%-34s game %9.1f %-4s bare %9.1f %-4s ratio %.3f  (goal: %s)\n", what, game, unit,
                bare, unit, game / bare, goal);
}

}  // namespace

int main(int argc, char** argv)
{
    const std::string self = "/proc/self/exe";
    if (argc == 3 && std::string(argv[1]) == "--first-frame")
        return FirstFrame(argc, argv, argv[2]);
    setenv("QT_QPA_PLATFORM", "offscreen", 0);

    benchmark::Initialize(&argc, argv);
    DayCostReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);

    Application application(argc, argv);
    const Comparison rate = DayRate(3.0);
    const StartUp start = MeasureStartUp(self, 11);
    const IdleCpu idle = MeasureIdleCpu(5.0);

    std::printf("\n%-34s %.1f ns\n", "one plant day, headless", reporter.ns);
    Row("days per second at 1 ms", rate.game, rate.bare, "/s", ">= 0.95");
    Row("process start to first frame", start.firstFrameMs.game, start.firstFrameMs.bare, "ms", "<= 1.15");
    Row("peak resident memory", start.peakKiB.game / 1024, start.peakKiB.bare / 1024, "MiB", "<= 1.10");
    std::printf("%-34s %.1f ms  (goal: < 10 ms)\n", "CPU time paused for 5 s", idle.pausedMs);
    std::printf("%-34s %.1f ms\n", "CPU time running at 800 ms, 5 s", idle.runningMs);
    return 0;
}
