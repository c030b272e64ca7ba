// SPDX-License-Identifier: MIT
// plant-trace-bench: the cost of one plant-trace day beside a hand-written
// loop doing the same arithmetic and printing the same lines. Each runs as a
// whole process on the same script, in turn, with its output to /dev/null;
// the figure is the CPU time each used over the days it ran, and the ratio
// is taken within each round, the median of those the result. The goal is
// judged only in a Release build, the one the package ships.
//
//   plant-trace-bench [PLANT_TRACE...]   other plant-trace builds to measure,
//                                        side by side in the same rounds

#include <fcntl.h>
#include <sched.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

constexpr double Goal = 1.2;
constexpr std::string_view BuildType = BUILD_TYPE;
constexpr std::string_view ShippedBuild = "Release";
constexpr int Rounds = 15;

// Mixed play, as players play: long steady runs; runs of single days with
// the controls moved each day; overheating to a wreck, then a new game at
// once or after days played wrecked; safe shut-downs with their message; and
// long stretches at full rods with both pumps off, where the temperatures
// wrap around. Returns the script and counts its days.
std::string MixedScript(double& days)
{
    std::string script;
    days = 0;
    const auto line = [&](int rods, int p1, int p2, long n) {
        script +=
            std::to_string(rods) + ' ' + std::to_string(p1) + ' ' + std::to_string(p2) + ' ' + std::to_string(n) + '\n';
        days += static_cast<double>(n);
    };
    for (int round = 0; round < 4; ++round) {
        script += "# steady running\n";
        line(10, 50, 50, 200000);
        line(40, 90, 90, 150000);
        line(70, 60, 40, 50000);
        script += "# a player stepping day by day\n";
        for (int day = 0; day < 20000; ++day)
            line(day / 7 % 60, 30 + day % 50, 80 - day / 3 % 50, 1);
        script += "# overheated to a wreck, a new game at once\n";
        line(100, 10, 10, 16);
        script += "new\n";
        script += "# overheated to a wreck and played on wrecked\n";
        line(100, 100, 100, 20000);
        script += "new\n";
        script += "# a safe shut-down\n";
        line(40, 90, 90, 40);
        line(0, 90, 90, 60);
        line(0, 0, 0, 10);
        script += "# full rods, both pumps off\n";
        line(100, 0, 0, 300000);
        script += "new\n";
    }
    return script;
}

[[noreturn]] void Fail(const std::string& what)
{
    std::fprintf(stderr, "plant-trace-bench: %s\n", what.c_str());
    std::exit(1);
}

struct Run {
    double cpuSeconds;
    std::uint64_t hash = 0;  // of the output, when it was read back
    std::uint64_t bytes = 0;
};

// Runs program with the script file on standard input. With readBack its
// output comes back through a pipe and is hashed; otherwise it goes to
// /dev/null.
Run RunOnce(const std::string& program, const std::string& scriptPath, bool readBack)
{
    int pipeEnds[2] = {-1, -1};
    if (readBack && pipe(pipeEnds) != 0)
        Fail("cannot make a pipe");
    const pid_t pid = fork();
    if (pid < 0)
        Fail("cannot fork");
    if (pid == 0) {
        const int in = open(scriptPath.c_str(), O_RDONLY);
        const int out = readBack ? pipeEnds[1] : open("/dev/null", O_WRONLY);
        if (in < 0 || out < 0 || dup2(in, 0) < 0 || dup2(out, 1) < 0)
            _exit(127);
        if (readBack)
            close(pipeEnds[0]);
        execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    Run run{};
    if (readBack) {
        close(pipeEnds[1]);
        std::uint64_t hash = 14695981039346656037u;  // FNV-1a
        std::vector<unsigned char> buffer(1 << 16);
        for (ssize_t n; (n = read(pipeEnds[0], buffer.data(), buffer.size())) != 0;) {
            if (n < 0)
                Fail("cannot read the output of " + program);
            for (ssize_t i = 0; i < n; ++i)
                hash = (hash ^ buffer[i]) * 1099511628211u;
            run.bytes += static_cast<std::uint64_t>(n);
        }
        close(pipeEnds[0]);
        run.hash = hash;
    }
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        Fail(program + " did not run to a clean end");
    run.cpuSeconds = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                     static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    return run;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// Every run goes on the same one processor, the last this process may use:
// moved between processors, one program's runs on the same script spread
// by a third on a busy machine; held on one, by a few per cent.
int PinToOneProcessor()
{
    cpu_set_t allowed;
    if (sched_getaffinity(0, sizeof allowed, &allowed) != 0)
        Fail("cannot read which processors this process may use");
    int cpu = CPU_SETSIZE - 1;
    while (cpu > 0 && !CPU_ISSET(cpu, &allowed))
        --cpu;
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(cpu, &one);
    if (sched_setaffinity(0, sizeof one, &one) != 0)
        Fail("cannot keep to one processor");
    return cpu;
}

struct Program {
    std::string path;
    std::vector<double> costs;   // ns a day, one a round
    std::vector<double> ratios;  // to the loop's in the same round
};

}  // namespace

int main(int argc, char** argv)
{
    std::vector<Program> traces;
    for (int i = 1; i < argc; ++i)
        traces.push_back({argv[i], {}, {}});
    if (traces.empty())
        traces.push_back({PLANT_TRACE, {}, {}});
    Program loop{HAND_LOOP, {}, {}};
    const int cpu = PinToOneProcessor();

    char scriptPath[] = "/tmp/plant-trace-bench-XXXXXX";
    const int fd = mkstemp(scriptPath);
    double days = 0;
    const std::string script = MixedScript(days);
    if (fd < 0 || write(fd, script.data(), script.size()) != static_cast<ssize_t>(script.size()) || close(fd) != 0)
        Fail("cannot write the script");

    // The first round, not counted, also shows they all print the same
    // bytes: otherwise the loop would not be doing the same work.
    const Run loopCheck = RunOnce(loop.path, scriptPath, true);
    for (const Program& trace : traces) {
        const Run traceCheck = RunOnce(trace.path, scriptPath, true);
        if (traceCheck.hash != loopCheck.hash || traceCheck.bytes != loopCheck.bytes) {
            unlink(scriptPath);
            Fail(trace.path + " and the hand-written loop print different output");
        }
    }

    // Every other round the loop goes first, so that neither always runs on
    // a machine the other has just warmed.
    for (int round = 0; round < Rounds; ++round) {
        const auto measure = [&](Program& p) {
            p.costs.push_back(RunOnce(p.path, scriptPath, false).cpuSeconds / days * 1e9);
        };
        if (round % 2)
            measure(loop);
        for (Program& trace : traces)
            measure(trace);
        if (round % 2 == 0)
            measure(loop);
        for (Program& trace : traces)
            trace.ratios.push_back(trace.costs.back() / loop.costs.back());
    }
    unlink(scriptPath);

    std::printf(
        "%.0f days, %llu bytes of output each, %d rounds in turn on processor %d. CPU time per day\n"
        "and ratio to the loop in the same round, medians over the rounds (lowest to highest):\n",
        days, static_cast<unsigned long long>(loopCheck.bytes), Rounds, cpu);
    const bool shipped = BuildType == ShippedBuild;
    if (!shipped)
        std::printf("  This is a %s build; the package ships a Release build, and only there is the goal judged.\n",
                    BuildType.empty() ? "default" : std::string(BuildType).c_str());
    const auto range = [](const std::vector<double>& v) {
        return std::make_pair(*std::min_element(v.begin(), v.end()), *std::max_element(v.begin(), v.end()));
    };
    const auto [loopLow, loopHigh] = range(loop.costs);
    std::printf("  %-40s %6.1f ns (%.1f to %.1f)\n", "hand-written loop", Median(loop.costs), loopLow, loopHigh);
    for (const Program& trace : traces) {
        const auto [low, high] = range(trace.costs);
        const auto [ratioLow, ratioHigh] = range(trace.ratios);
        const double ratio = Median(trace.ratios);
        std::printf("  %-40s %6.1f ns (%.1f to %.1f)   ratio %.2f (%.2f to %.2f), goal at most %.1f: %s\n",
                    trace.path.c_str(), Median(trace.costs), low, high, ratio, ratioLow, ratioHigh, Goal,
                    !shipped        ? "not judged"
                    : ratio <= Goal ? "met"
                                    : "NOT met");
    }
    return 0;
}
