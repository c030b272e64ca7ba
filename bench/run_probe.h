// SPDX-License-Identifier: MIT
// Runs a probe program in a fresh process and reads its figures.
#pragma once

#include <map>
#include <string>
#include <vector>

// One measuring run of a probe program in a fresh process.
struct ProbeRun {
    double startNs;                         // the monotonic clock just before the process started
    std::map<std::string, double> figures;  // what it printed, by name
};

// Runs the program with the arguments and waits for it. A run that fails
// ends the benchmark with the program's own error output.
ProbeRun RunProbe(const std::string& program, const std::vector<std::string>& args);

// The figure of that name, or the end of the benchmark if the run left it out.
double Figure(const ProbeRun& run, const std::string& name);
