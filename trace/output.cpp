// SPDX-License-Identifier: MIT
// plant-trace's writing of its lines.
#include "trace/output.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "trace/wait.h"

namespace trace {

namespace {

// write may take only part of the bytes, so the loop advances by what went out; EINTR matches no
// branch and just tries again.
void WriteOutput(const char* data, std::size_t size)
{
    while (size > 0) {
        const ssize_t n = write(STDOUT_FILENO, data, size);
        if (n > 0) {
            data += n;
            size -= static_cast<std::size_t>(n);
        } else if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            Await(STDOUT_FILENO, POLLOUT);
        } else if (n == 0 || errno != EINTR) {
            // A write that returns 0 sets no errno, so EIO is reported instead.
            throw WriteError{std::string("cannot write standard output: ") + std::strerror(n < 0 ? errno : EIO)};
        }
    }
}

}  // namespace

// Any failure but EINTR, even EAGAIN, drops the rest of the text without throwing.
void Complain(std::string_view text)
{
    while (!text.empty()) {
        const ssize_t n = write(STDERR_FILENO, text.data(), text.size());
        if (n > 0)
            text.remove_prefix(static_cast<std::size_t>(n));
        else if (n == 0 || errno != EINTR)
            return;
    }
}

void Output::Write(std::string_view text)
{
    while (!text.empty()) {
        // With 65530 bytes used, a 10-byte text puts 6 here, flushes, then puts 4 at the start.
        const std::size_t n = std::min(text.size(), Size - used_);
        std::memcpy(buffer_.data() + used_, text.data(), n);
        used_ += n;
        text.remove_prefix(n);
        // If Commit left the buffer exactly full, n is 0 and this flush makes the room the next
        // pass needs.
        if (used_ == Size)
            Flush();
    }
}

void Output::Flush()
{
    // Cleared first: after a failed write nothing is sent again.
    const std::size_t size = used_;
    used_ = 0;
    WriteOutput(buffer_.data(), size);
}

}  // namespace trace
