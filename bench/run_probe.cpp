// SPDX-License-Identifier: MIT
// Runs a probe program in a fresh process and reads its figures.
#include "run_probe.h"

#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <sstream>

// RunProbe spawns a program with its standard output on a pipe and its standard error in a
// temporary file, reads the pipe to its end, reaps the child and parses the printed text into
// named figures. Figure then looks one of them up. Both end the whole benchmark through Fail when
// something is missing or goes wrong, so callers get no error value to check.
extern char** environ;

namespace {

double MonotonicNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) * 1e9 + static_cast<double>(now.tv_nsec);
}

[[noreturn]] void Fail(const std::string& what, std::FILE* errors)
{
    std::fprintf(stderr, "kelvara-bench: %s\n", what.c_str());
    if (errors) {
        // The child wrote through a duplicate of this descriptor, which shares its file offset, so
        // reading has to start over from the beginning.
        std::rewind(errors);
        char buffer[4096];
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, errors)) > 0;)
            std::fwrite(buffer, 1, n, stderr);
    }
    std::exit(1);
}

}  // namespace

ProbeRun RunProbe(const std::string& program, const std::vector<std::string>& args)
{
    std::vector<std::string> words{program};
    words.insert(words.end(), args.begin(), args.end());
    std::string command;
    for (const std::string& word : words)
        command += (command.empty() ? "" : " ") + word;

    // What Qt says on the way is kept aside and shown only if the run fails.
    std::FILE* errors = std::tmpfile();
    int out[2];
    if (!errors || pipe(out) != 0)
        Fail("cannot set up a run of " + command, nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, fileno(errors), STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);

    pid_t pid = 0;
    // The monotonic clock is common to all processes, so a probe's own reading of it can be
    // subtracted from this one.
    ProbeRun run{MonotonicNs(), {}};
    const int failed = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // While the parent held the write end open, the read loop below would never see the end of the
    // file.
    close(out[1]);
    if (failed != 0)
        Fail("cannot start " + program, errors);
    std::string printed;
    char buffer[256];
    // Draining the pipe before waitpid keeps a child with much to print from blocking on a full
    // pipe.
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;)
        printed.append(buffer, static_cast<std::size_t>(n));
    close(out[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        Fail(command + " failed", errors);
    std::fclose(errors);

    std::istringstream lines(printed);
    std::string name;
    // Parsing stops at the first pair whose second word is no number; a name printed twice keeps
    // its last value.
    for (double value; lines >> name >> value;)
        run.figures[name] = value;
    return run;
}

double Figure(const ProbeRun& run, const std::string& name)
{
    const auto found = run.figures.find(name);
    if (found == run.figures.end())
        Fail("a run printed no " + name, nullptr);
    return found->second;
}
