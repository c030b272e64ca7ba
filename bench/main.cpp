// SPDX-License-Identifier: MIT
// kelvara-bench: the game's speed and memory figures, each beside its goal.
//
// Apart from the cost of one plant day, every figure comes from fresh
// processes: the game window (kelvara-bench-game) against a standalone bare
// Qt Widgets program (kelvara-bench-bare), run alternately, medians compared.
// Under X when there is an X server: DISPLAY's, or else an Xvfb of its own
// through xvfb-run.

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "run_probe.h"

namespace {

// Set once the benchmark has started itself again under xvfb-run.
constexpr const char* UnderXvfb = "KELVARA_BENCH_UNDER_XVFB";

constexpr int FrameRounds = 61;
constexpr int PlayRounds = 5;
constexpr double PlaySeconds = 2;
constexpr double IdleSeconds = 5;

// Keeps the mean time of the one in-process benchmark for the table.
class DayCostReporter : public benchmark::ConsoleReporter {
public:
    DayCostReporter() : ConsoleReporter(OO_Tabular) {}

    // The machine, without the note on how the benchmark library itself was
    // built, which says nothing about this program's build.
    bool ReportContext(const Context& context) override
    {
        const benchmark::CPUInfo& cpu = context.cpu_info;
        std::printf("%d CPUs at %.0f MHz, load average", cpu.num_cpus, cpu.cycles_per_second / 1e6);
        for (double load : cpu.load_avg)
            std::printf(" %.2f", load);
        std::printf("\n");
        return true;
    }

    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration)
                ns = run.GetAdjustedRealTime();
    }
    double ns = 0;
};

std::string SelfPath()
{
    std::string path(4096, '\0');
    const ssize_t n = readlink("/proc/self/exe", path.data(), path.size());
    path.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
    return path;
}

bool OnPath(const std::string& program)
{
    std::istringstream path(std::getenv("PATH") ? std::getenv("PATH") : "");
    for (std::string dir; std::getline(path, dir, ':');)
        if (!dir.empty() && access((dir + "/" + program).c_str(), X_OK) == 0)
            return true;
    return false;
}

struct Platform {
    std::string qpa;
    std::string description;
};

// Qt's offscreen platform draws no window icon and talks to no server, so
// the first frame is only measured in full under X.
Platform ChoosePlatform(const std::string& self, int argc, char** argv)
{
    const bool hasDisplay = std::getenv("DISPLAY") && *std::getenv("DISPLAY");
    const bool underXvfb = std::getenv(UnderXvfb) != nullptr;
    if (hasDisplay && !underXvfb)
        return {"xcb", std::string("X11 (xcb) on the X server of DISPLAY=") + std::getenv("DISPLAY")};
    if (!hasDisplay && !underXvfb && OnPath("xvfb-run")) {
        setenv(UnderXvfb, "1", 1);
        std::vector<std::string> words{"xvfb-run", "-a", "-s", "-screen 0 1280x1024x24", self};
        words.insert(words.end(), argv + 1, argv + argc);
        std::vector<char*> args;
        for (std::string& word : words)
            args.push_back(word.data());
        args.push_back(nullptr);
        execvp("xvfb-run", args.data());
        std::perror("kelvara-bench: xvfb-run");
    }
    // A session of its own has no D-Bus session bus, and every Qt start
    // would try to launch one, under X a wait as long as the bare window's
    // whole start that hides part of the game's. A desktop has its bus
    // running already.
    setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/dev/null", 0);
    if (hasDisplay)
        return {"xcb", std::string("X11 (xcb) on an Xvfb started by xvfb-run, display ") + std::getenv("DISPLAY") +
                           ", with no D-Bus session bus"};
    return {"offscreen",
            "Qt's offscreen platform (no DISPLAY and no xvfb-run), with no D-Bus session bus: the first frame "
            "leaves out the window icon and the X server's work"};
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

std::string Format(double value, const char* unit)
{
    char text[64];
    std::snprintf(text, sizeof text, value >= 100 ? "%.0f %s" : value >= 10 ? "%.1f %s" : "%.3f %s", value, unit);
    return text;
}

void Header()
{
    std::printf("%-44s %-12s %-12s %-7s %-9s %s\n", "figure", "game", "bare", "ratio", "goal", "meets goal");
}

// A figure whose goal is a ratio of the game's median to the bare one's.
void Ratio(const char* figure, double game, double bare, const char* unit, bool atMost, double goal)
{
    // Judged as printed, so that a figure shown as 1.100 meets "at most 1.10".
    const double ratio = std::round(game / bare * 1000) / 1000;
    const bool met = atMost ? ratio <= goal : ratio >= goal;
    char goalText[16];
    std::snprintf(goalText, sizeof goalText, "%s %.2f", atMost ? "<=" : ">=", goal);
    std::printf("%-44s %-12s %-12s %-7.3f %-9s %s\n", figure, Format(game, unit).c_str(), Format(bare, unit).c_str(),
                ratio, goalText, met ? "yes" : "NO");
}

void Plain(const char* figure, double game, const char* unit, const char* goal = nullptr, bool met = false)
{
    std::printf("%-44s %-12s %-12s %-7s %-9s %s\n", figure, Format(game, unit).c_str(), "", "", goal ? goal : "",
                goal ? (met ? "yes" : "NO") : "no goal");
}

}  // namespace

int main(int argc, char** argv)
{
    const std::string self = SelfPath();
    const Platform platform = ChoosePlatform(self, argc, argv);
    setenv("QT_QPA_PLATFORM", platform.qpa.c_str(), 1);
    // Qt warns on every start without one, as a desktop session would give.
    std::string runtimeDir;
    if (!std::getenv("XDG_RUNTIME_DIR")) {
        char dir[] = "/tmp/kelvara-bench-XXXXXX";
        if (mkdtemp(dir)) {
            runtimeDir = dir;
            setenv("XDG_RUNTIME_DIR", dir, 1);
        }
    }

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    DayCostReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);

    std::printf("\nMeasuring the window, for about a minute.\n");
    std::fflush(stdout);
    const std::string dir = self.substr(0, self.rfind('/') + 1);
    const std::string game = dir + "kelvara-bench-game";
    const std::string play = dir + "kelvara-bench-play";
    const std::string bare = dir + "kelvara-bench-bare";

    std::vector<double> gameFrameMs, bareFrameMs, gameKiB, bareKiB;
    for (int i = 0; i < FrameRounds; ++i) {
        const ProbeRun g = RunProbe(game, {"first-frame"});
        const ProbeRun b = RunProbe(bare, {"first-frame"});
        gameFrameMs.push_back((Figure(g, "frame_ns") - g.startNs) / 1e6);
        bareFrameMs.push_back((Figure(b, "frame_ns") - b.startNs) / 1e6);
        gameKiB.push_back(Figure(g, "peak_kib"));
        bareKiB.push_back(Figure(b, "peak_kib"));
    }

    const std::string seconds = std::to_string(PlaySeconds);
    std::vector<double> gameRate, gameRateAll, gameCpuPerDay, bareRate, bareCpuPerTick;
    for (int i = 0; i < PlayRounds; ++i) {
        const ProbeRun g = RunProbe(play, {seconds});
        const ProbeRun timer = RunProbe(bare, {"timer", seconds});
        const ProbeRun labels = RunProbe(bare, {"labels", seconds});
        gameRate.push_back(Figure(g, "days_per_s_between_boxes"));
        gameRateAll.push_back(Figure(g, "days_per_s"));
        gameCpuPerDay.push_back(Figure(g, "cpu_ms_per_day"));
        bareRate.push_back(Figure(timer, "ticks_per_s"));
        bareCpuPerTick.push_back(Figure(labels, "cpu_ms_per_tick"));
    }

    const ProbeRun idle = RunProbe(game, {"idle", std::to_string(IdleSeconds)});
    if (!runtimeDir.empty())
        std::filesystem::remove_all(runtimeDir);

    std::printf("\n");
    Header();
    Ratio("first complete frame", Median(gameFrameMs), Median(bareFrameMs), "ms", true, 1.10);
    Ratio("peak resident memory, to the first frame", Median(gameKiB) / 1024, Median(bareKiB) / 1024, "MiB", true,
          1.10);
    Ratio("days per second at 1 ms, between boxes", Median(gameRate), Median(bareRate), "/s", false, 0.95);
    std::printf("%-44s %-12s %-12s %-7.3f %-9s %s\n", "days per second at 1 ms, boxes closed",
                Format(Median(gameRateAll), "/s").c_str(), Format(Median(bareRate), "/s").c_str(),
                Median(gameRateAll) / Median(bareRate), "", "no goal");
    Ratio("CPU per day at 1 ms", Median(gameCpuPerDay), Median(bareCpuPerTick), "ms", true, 0.50);
    const double pausedMs = Figure(idle, "paused_cpu_ms");
    Plain("CPU time paused for 5 s", pausedMs, "ms", "< 10 ms", pausedMs < 10);
    Plain("CPU time running at 800 ms for 5 s", Figure(idle, "running_cpu_ms"), "ms");
    Plain("one plant day, the model alone", reporter.ns, "ns");

    std::printf("\nMeasured on %s.\n", platform.description.c_str());
    std::printf(
        "bare: a standalone Qt Widgets program whose main window has the game's menu and size; for days per\n"
        "second a bare 1 ms QTimer, for CPU per day the same timer rewriting ten QLabels a tick.\n"
        "First frame: from the process start until the frame is painted and taken in by the window system.\n"
        "Medians of %d alternate runs of each (first frame, memory) and of %d alternate %.0f s runs (days).\n"
        "Between boxes leaves out the milestone box every 150 days; boxes closed counts all the time, each\n"
        "box closed with Enter as soon as it is on screen.\n",
        FrameRounds, PlayRounds, PlaySeconds);
    return 0;
}
