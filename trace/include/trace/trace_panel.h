// SPDX-License-Identifier: MIT
// plant-trace's panel: a day's line from the run control's outputs.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "plant/controls.h"
#include "plant/readouts.h"
#include "run/day_timer.h"
#include "run/front_end.h"
#include "run/place.h"
#include "run/run_control.h"
#include "trace/output.h"
#include "trace/script.h"

namespace trace {

// Plays the game through the run control and is its front end; each day
// ends in the panel's line on the output. Each readout keeps its text as the line
// shows it, and a day's readouts rewrite only the numbers that changed.
class TracePanel : private run::FrontEnd {
public:
    explicit TracePanel(Output& out);

    void Run(const Command& command);

    // The run control it plays, for tests, which stage a plant state through it.
    run::RunControl& Control() { return run_; }

private:
    // Days run when a line asks for them, whatever a window's timer would do.
    class NoClock : public run::Clock {
    public:
        void Start(int) override {}
        void Stop() override {}
    };

    // A caption as the line shows it, with the space after it. The plant
    // gives numbers only, the widest "-2147483648".
    static constexpr std::size_t Slot = 16;
    // The readouts a day writes come first among them.
    static constexpr std::size_t LineReadouts = plant::DayReadoutCount;
    static constexpr std::size_t LongestLine = LineReadouts * Slot + 8;
    // Beyond every number a readout can show: the caption came as text.
    static constexpr std::int64_t NoNumber = INT64_MIN;

    void RunDay();

    void SetCaption(plant::Readout label, std::string_view text) override;
    void SetReadouts(const plant::DayReadouts& readouts) override;
    void SetWarnings(const plant::DayWarnings& warnings) override;
    void ShowWreckNotice(const run::Place&) override;
    void HideWreckNotice() override;
    void ShowMessage(const std::string& text, run::MessageKind kind) override;
    // The rest of the window is not part of the line.
    void SetThumb(plant::ScrollBar, int) override {}
    void SetFontColour(plant::Readout, run::FontColour) override {}
    void ShowReadout(plant::Readout) override {}
    void PlaceAbout(const run::Place&) override {}
    void SetAboutVisible(bool) override {}
    void SetBanner(const std::string&) override {}
    void SetWindowCaption(const std::string&) override {}
    void CentreWindow() override {}
    void Close() override {}

    Output& out_;
    // The day's line in the output, reserved before the day runs and
    // committed after it.
    char* line_ = nullptr;
    std::array<std::array<char, Slot>, LineReadouts> captions_;  // each empty at first
    std::array<unsigned char, LineReadouts> captionSizes_;
    std::array<std::int64_t, LineReadouts> shown_;  // the number each caption shows
    std::array<char, plant::WarningCount> warnings_{'0', '0', '0', '0'};
    char wreckNotice_ = '-';
    std::string messages_;  // the boxes shown since the last line, as printed
    std::string errors_;
    NoClock clock_;
    run::RunControl run_{*this, clock_};
};

}  // namespace trace
