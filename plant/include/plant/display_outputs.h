// SPDX-License-Identifier: MIT
// Everything the plant can see and touch of the window.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace plant {

// Each enum ends with Count, which is no control but how many come before
// it: a new one goes above it, and the tables indexed by them grow with it.
enum class ScrollBar { Pump1, Pump2, Rods, Count };

enum class Readout {
    Day,
    TtureA,
    TtureB1,
    TTureB2,
    TtureC,
    TtureD,
    PwrNow,
    AvgPwr,
    ResL1,
    ResL2,
    P1V,
    P2V,
    Count,
};

enum class Warning { TxtWrnA, TxtWrnB, TxtWrnC, TxtWrnD, Count };

inline constexpr std::size_t ScrollBarCount = static_cast<std::size_t>(ScrollBar::Count);
inline constexpr std::size_t ReadoutCount = static_cast<std::size_t>(Readout::Count);
inline constexpr std::size_t WarningCount = static_cast<std::size_t>(Warning::Count);

// Where a bar, readout or warning stands in a table indexed by them.
template <typename Enum>
constexpr std::size_t Index(Enum e)
{
    return static_cast<std::size_t>(e);
}

struct DayReadouts;

// The three bars' positions, indexed by ScrollBar.
using BarPositions = std::array<int, ScrollBarCount>;
// Which of the four warnings show, indexed by Warning.
using DayWarnings = std::array<bool, WarningCount>;

struct Place {
    int left;
    int top;
    int width;
    int height;
};

// Everything the plant can see and touch of the window. The Qt form
// implements it over real controls; headless front ends over plain data.
class DisplayOutputs {
public:
    virtual ~DisplayOutputs() = default;

    // A position is 0 to 100. Setting a position different from the current
    // one raises the bar's change event, as a player's move would.
    virtual int Position(ScrollBar bar) const = 0;
    // All three at once, as a day reads them. Unless a display reads them
    // its own way, each comes from Position.
    virtual BarPositions Positions() const;
    virtual void SetPosition(ScrollBar bar, int position) = 0;

    virtual void SetCaption(Readout label, std::string_view text) = 0;
    // The captions of the ten readouts a day writes, all at once. Unless a
    // display writes them its own way, each gets SetCaption with its text.
    virtual void SetReadouts(const DayReadouts& readouts);
    // The four warnings a day decides, all at once after its last check, by
    // value: four bytes travel in a register.
    virtual void SetWarnings(DayWarnings warnings) = 0;

    // Places memDied, then shows BitBtnDied and memDied.
    virtual void ShowWreckNotice(const Place& memDied) = 0;

    // Enabling an enabled timer changes nothing.
    virtual void SetTimer1Enabled(bool enabled) = 0;

    // A box with one OK button. It may still be up when this returns; the
    // timer is off around the call, and no day runs until the box is closed.
    virtual void ShowMessage(const std::string& text) = 0;
};

}  // namespace plant
