// SPDX-License-Identifier: MIT
// Waiting on a descriptor that is not ready.
#include "trace/wait.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>

namespace trace {

// Emscripten's NODERAWFS has no poll for the host's files: a call would end
// the program. There the wait is a short sleep, and input never counts as
// waiting.
#ifdef __EMSCRIPTEN__
constexpr bool CanPoll = false;
#else
constexpr bool CanPoll = true;
#endif

void Await(int fd, short events)
{
    if (!CanPoll) {
        usleep(1000);
        return;
    }
    pollfd p{fd, events, 0};
    while (poll(&p, 1, -1) < 0 && errno == EINTR) {
    }
}

bool InputWaiting()
{
    pollfd p{STDIN_FILENO, POLLIN, 0};
    return CanPoll && poll(&p, 1, 0) == 1;
}

}  // namespace trace
