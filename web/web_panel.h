// SPDX-License-Identifier: MIT
// The page's panel: the run control's outputs drawn in the page.
#pragma once

#include <string>
#include <string_view>

#include "plant/display_outputs.h"
#include "run/day_timer.h"
#include "run/panel_outputs.h"
#include "run/run_control.h"
#include "run/scroll_bars.h"

// The board on the page: every output lands on the page element of the
// control's name, drawn by the page script (page.js), and the day timer runs
// on the browser's timers. The scroll bars' positions are kept here, so the
// plant reads them without a call into the page.
class WebPanel final : public run::PanelOutputs, public run::Clock {
public:
    // Where the pumps' change events go.
    run::RunControl* run = nullptr;

    // The page starts with no bar drawn.
    void DrawBars() const;

    int Position(plant::ScrollBar bar) const override;
    void SetPosition(plant::ScrollBar bar, int position) override;
    void SetCaption(plant::Readout label, std::string_view text) override;
    void SetFontColour(plant::Readout label, run::FontColour colour) override;
    void ShowReadout(plant::Readout label) override;
    void SetWarningVisible(plant::Warning label, bool visible) override;
    void PlaceAbout(const plant::Place& memAbout) override;
    void SetAboutVisible(bool visible) override;
    void ShowWreckNotice(const plant::Place& memDied) override;
    void HideWreckNotice() override;
    void SetBanner(const std::string& text) override;
    void SetWindowCaption(const std::string& text) override;
    void CentreWindow() override;
    void ShowMessage(const std::string& text, run::MessageKind kind) override;
    void Close() override;

    void Start(int interval) override;
    void Stop() override;

private:
    run::ScrollBarPositions bars_;
};
