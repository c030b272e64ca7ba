// SPDX-License-Identifier: MIT
// The game's command line: help, version and refusals.
#pragma once

#include <optional>

// The game's own options, answered before the application object is built,
// since that needs a display: --help, --help-all and --version on standard
// output. A platform that is not here (named with -platform or in
// QT_QPA_PLATFORM) gets one line on standard error. Every other word is
// left where it is, in its own bytes and order, for Qt. Set when the
// program is to end at once with this status.
std::optional<int> AnswerCommandLine(int argc, char** argv, const char* version);

// Once the application object has taken out the options Qt knows, what it
// left is not the game's: an unknown option or a stray argument gets one
// line on standard error and status 2.
std::optional<int> RefuseLeftOver(int argc, char** argv);
