// SPDX-License-Identifier: MIT
// Waiting on a descriptor that is not ready.
#pragma once

namespace trace {

// Blocks until fd is ready for events (POLLIN, POLLOUT): only a descriptor
// someone else set non-blocking gets here.
void Await(int fd, short events);

// True when a read of standard input would not block. When that cannot be
// told, false: then pending output goes out before the wait, at worst once
// too often.
bool InputWaiting();

}  // namespace trace
