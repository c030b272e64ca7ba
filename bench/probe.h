// SPDX-License-Identifier: MIT
// The measuring run shared by the game's and the bare program's probes.
#pragma once

#include <functional>

class QWidget;

// What the game's and the bare program's measuring runs share. Each run is a
// fresh process started by kelvara-bench; it prints its figures on standard
// output, one "name value" a line.
namespace probe {

double MonotonicNs();
// CPU time of this process, user and system, in milliseconds.
double CpuMs();
// The resident high-water mark of this process, in KiB.
double PeakKiB();

void Print(const char* name, double value);

// Calls done once the window's first frame is complete: painted, handed to
// the window system and, under X, taken in by the server.
void AfterFirstFrame(QWidget* window, std::function<void()> done);

}  // namespace probe
