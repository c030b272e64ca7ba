// SPDX-License-Identifier: MIT
// The program's first step: standard input, output and error each taken.
#include "run/standard_descriptors.h"

#include <fcntl.h>

#include <cerrno>

namespace run {

void TakeClosedStandardDescriptors()
{
    for (int fd = 0; fd <= 2; ++fd) {
        if (fcntl(fd, F_GETFD) != -1 || errno != EBADF)
            continue;
        // The lowest free number: this one, as those below it are open.
        open("/dev/null", fd == 0 ? O_WRONLY : O_RDONLY);
    }
}

}  // namespace run
