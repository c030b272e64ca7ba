// plant-trace-bench: the cost of one plant-trace day beside a hand-written
// loop doing the same arithmetic and printing the same lines. Both run as
// whole processes on the same script, in turn, with their output to
// /dev/null; the figure is the CPU time each used over the days it ran.
//
//   plant-trace-bench [PLANT_TRACE]   another plant-trace build to measure

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr double Goal = 1.5;
constexpr int Rounds = 7;

// Steady running, warnings, a wreck, a new game: the lines a trace prints
// vary in width and every kind shows up.
constexpr const char* Script =
    "# warm running\n"
    "10 50 50 1500000\n"
    "40 90 90 1000000\n"
    "70 60 40 500000\n"
    "new\n"
    "10 50 50 1000000\n";
constexpr double Days = 4000000;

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

}  // namespace

int main(int argc, char** argv)
{
    if (argc > 2)
        Fail("usage: plant-trace-bench [PLANT_TRACE]");
    const std::string trace = argc == 2 ? argv[1] : PLANT_TRACE;
    const std::string loop = HAND_LOOP;

    char scriptPath[] = "/tmp/plant-trace-bench-XXXXXX";
    const int fd = mkstemp(scriptPath);
    const std::string script = Script;
    if (fd < 0 || write(fd, script.data(), script.size()) != static_cast<ssize_t>(script.size()) || close(fd) != 0)
        Fail("cannot write the script");

    // The first round, not counted, also shows the two print the same bytes:
    // otherwise the loop would not be doing the same work.
    const Run traceCheck = RunOnce(trace, scriptPath, true);
    const Run loopCheck = RunOnce(loop, scriptPath, true);
    if (traceCheck.hash != loopCheck.hash || traceCheck.bytes != loopCheck.bytes) {
        unlink(scriptPath);
        Fail("plant-trace and the hand-written loop print different output");
    }

    std::vector<double> traceCosts, loopCosts, ratios;
    for (int round = 0; round < Rounds; ++round) {
        const double t = RunOnce(trace, scriptPath, false).cpuSeconds / Days * 1e9;
        const double l = RunOnce(loop, scriptPath, false).cpuSeconds / Days * 1e9;
        traceCosts.push_back(t);
        loopCosts.push_back(l);
        ratios.push_back(t / l);
    }
    unlink(scriptPath);

    const double ratio = Median(ratios);
    std::printf("%.0f days, %llu bytes of output, %d rounds in turn, CPU time per day (median):\n", Days,
                static_cast<unsigned long long>(traceCheck.bytes), Rounds);
    std::printf("  plant-trace        %6.1f ns\n", Median(traceCosts));
    std::printf("  hand-written loop  %6.1f ns\n", Median(loopCosts));
    std::printf("  ratio              %6.2f (rounds %.2f to %.2f)\n", ratio,
                *std::min_element(ratios.begin(), ratios.end()), *std::max_element(ratios.begin(), ratios.end()));
    std::printf("goal: at most %.1f times the loop: %s\n", Goal, ratio <= Goal ? "met" : "NOT met");
    return 0;
}
