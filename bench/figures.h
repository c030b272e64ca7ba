#pragma once

#include <string>

// Each figure of the benchmark, measured in this process or in fresh ones.

struct Comparison {
    double game;
    double bare;
};

// Days per second of the game window with its day timer at 1 ms, against the
// ticks per second of a bare 1 ms QTimer.
Comparison DayRate(double seconds);

// Milliseconds from process start to the first painted frame, and peak
// resident memory in KiB, each the median over fresh processes.
struct StartUp {
    Comparison firstFrameMs;
    Comparison peakKiB;
};
StartUp MeasureStartUp(const std::string& self, int runs);

// Run in a fresh process: shows the game window ("game") or a bare main
// window with the same menu ("bare"), prints the monotonic clock in ns once
// the first frame is painted, and exits.
int FirstFrame(int argc, char** argv, const std::string& which);

// CPU milliseconds the game window uses over the given seconds, paused and
// running at its normal 800 ms.
struct IdleCpu {
    double pausedMs;
    double runningMs;
};
IdleCpu MeasureIdleCpu(double seconds);

double MonotonicNs();
