// SPDX-License-Identifier: MIT
// The plant's display over plain data.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "plant/display_outputs.h"
#include "run/scroll_bars.h"

// The plant's display outputs over plain data, for the plant's own tests and
// the benchmark, which read back what the plant showed.
class HeadlessDisplay : public plant::DisplayOutputs {
public:
    struct Message {
        std::string text;
        bool timerWasEnabled;  // while the box was up
    };

    int Position(plant::ScrollBar bar) const override;
    plant::BarPositions Positions() const override { return bars_.Positions(); }
    void SetPosition(plant::ScrollBar bar, int position) override;
    void SetCaption(plant::Readout label, std::string_view text) override;
    void SetWarnings(plant::DayWarnings warnings) override { warnings_ = warnings; }
    // Stages a warning as an earlier day left it.
    void SetWarningVisible(plant::Warning label, bool visible);
    void ShowWreckNotice(const plant::Place& memDied) override;
    void SetTimer1Enabled(bool enabled) override;
    void ShowMessage(const std::string& text) override;

    const std::string& Caption(plant::Readout label) const;
    bool WarningVisible(plant::Warning label) const;
    int ChangeEvents(plant::ScrollBar bar) const;
    bool WreckNoticeShown() const { return wreckNoticeShown_; }
    const plant::Place& MemDiedPlace() const { return memDiedPlace_; }
    bool Timer1Enabled() const { return timer1Enabled_; }

    // Every box shown so far, oldest first; a front end may clear it.
    std::vector<Message> messages;

private:
    run::ScrollBarPositions bars_;
    std::array<int, plant::ScrollBarCount> changeEvents_{};
    std::array<std::string, plant::ReadoutCount> captions_;
    plant::DayWarnings warnings_{};
    bool wreckNoticeShown_ = false;
    plant::Place memDiedPlace_{};
    bool timer1Enabled_ = true;
};
