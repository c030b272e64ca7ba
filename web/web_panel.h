// SPDX-License-Identifier: MIT
// The page's panel: the run control's outputs drawn in the page.
#pragma once

#include <string>
#include <string_view>

#include "plant/controls.h"
#include "plant/readouts.h"
#include "run/day_timer.h"
#include "run/front_end.h"
#include "run/place.h"

// The board on the page: every output lands on the page element of the
// control's name, drawn by the page script (page.js), and the day timer runs
// on the browser's timers.
class WebPanel final : public run::FrontEnd, public run::Clock {
public:
    void SetThumb(plant::ScrollBar bar, int position) override;
    void SetCaption(plant::Readout label, std::string_view text) override;
    void SetReadouts(const plant::DayReadouts& readouts) override;
    void SetFontColour(plant::Readout label, run::FontColour colour) override;
    void ShowReadout(plant::Readout label) override;
    void SetWarnings(const plant::DayWarnings& warnings) override;
    void PlaceAbout(const run::Place& memAbout) override;
    void SetAboutVisible(bool visible) override;
    void ShowWreckNotice(const run::Place& memDied) override;
    void HideWreckNotice() override;
    void SetBanner(const std::string& text) override;
    void SetWindowCaption(const std::string& text) override;
    void CentreWindow() override;
    void ShowMessage(const std::string& text, run::MessageKind kind) override;
    void Close() override;

    void Start(int interval) override;
    void Stop() override;
};
