// SPDX-License-Identifier: MIT
// plant-trace's writing of its lines.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace trace {

struct WriteError {
    std::string what;
};

// Writes text to standard error, best effort: there is nowhere left to
// report a failure there.
void Complain(std::string_view text);

// Standard output collects in one buffer and goes out in large blocks, or
// whenever the input makes us wait. A failed write throws WriteError.
class Output {
public:
    static constexpr std::size_t Size = 1 << 16;

    Output() : buffer_(Size) {}

    // Room for `size` bytes (at most Size) from the returned position on;
    // Commit says where the written bytes end.
    char* Reserve(std::size_t size)
    {
        if (Size - used_ < size)
            Flush();
        return buffer_.data() + used_;
    }
    void Commit(const char* end) { used_ = static_cast<std::size_t>(end - buffer_.data()); }

    void Write(std::string_view text);
    void Flush();

private:
    std::vector<char> buffer_;
    std::size_t used_ = 0;
};

}  // namespace trace
