// SPDX-License-Identifier: MIT
// The program's first step: standard input, output and error each taken.
#pragma once

namespace run {

// Opens /dev/null onto each of descriptors 0, 1 and 2 that is closed, so that
// no file, socket or pipe the program opens later lands on one and gets
// what is meant for standard output or error (Qt's warnings written into
// the X connection). Each opens the wrong way round, standard input for
// writing and the outputs for reading, so that using one still fails, with
// EBADF, as on the closed descriptor it stands for.
void TakeClosedStandardDescriptors();

}  // namespace run
