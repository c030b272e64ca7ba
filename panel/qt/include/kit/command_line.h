// SPDX-License-Identifier: MIT
// The game's command line: help, version and refusals.
#pragma once

#include <optional>
#include <string>
#include <vector>

// What the command line asks for. It is read before the application object
// is built, since that needs a screen: --help, --help-all and --version are
// answered on standard output, and an unknown option, a stray argument or a
// platform that is not here (named with -platform or in QT_QPA_PLATFORM)
// gets one line on standard error.
struct CommandLine {
    // Set when the program is to end at once with this status.
    std::optional<int> exitStatus;
    // Otherwise the program's name and the options Qt itself takes
    // (-platform, -style ...), written as Qt reads them whichever form they
    // came in, for the application object.
    std::vector<std::string> qtArguments;
};

CommandLine ReadCommandLine(int argc, char** argv, const char* version);
