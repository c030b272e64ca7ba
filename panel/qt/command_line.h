#pragma once

#include <optional>

// Reads the command line before the application object is built, since that
// needs a screen: --help, --help-all and --version are answered on standard
// output, and an unknown option or a stray argument gets one line on standard
// error. Either way the program is to end with the status returned. The
// options Qt itself takes (-platform, -style ...) are let through for the
// application object to act on; then nothing is returned.
std::optional<int> AnswerCommandLine(int argc, char** argv, const char* version);
