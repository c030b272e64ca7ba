// SPDX-License-Identifier: MIT
// What a day takes, the three settings, and what it gives back.
#pragma once

#include <cstdint>
#include <exception>
#include <optional>

#include "controls.h"
#include "readouts.h"

namespace plant {

// The three settings a day runs on, each 0 to 100: the higher, the faster a
// pump runs or the further the rods are out.
struct Settings {
    std::int32_t pump1;
    std::int32_t pump2;
    std::int32_t rods;
};

// What one day produced, in the order it produced it. A day stopped by an
// error has what it did before the error and the error itself; nothing of
// what would have come after.
struct DayResult {
    // The four warnings, once the day's checks were all done.
    std::optional<DayWarnings> warnings;
    // After the checks a reserve was empty: the plant is wrecked.
    bool wrecked = false;
    std::optional<DayReadouts> readouts;
    // The average divides by the day number: on day 0 only the readouts
    // before it were written, and the day stopped there.
    bool stoppedAtAverage = false;
    // A plant that had run came to rest; once per run.
    bool shutDown = false;
    // Every 150th day, its number.
    std::optional<std::int32_t> milestone;
    // The error that stopped the day (a RangeError or a division by zero).
    std::exception_ptr error;
};

}  // namespace plant
