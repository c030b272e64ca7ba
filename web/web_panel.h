#pragma once

#include <array>
#include <string>
#include <string_view>

#include "run/day_timer.h"
#include "display_outputs.h"
#include "run/panel_outputs.h"
#include "run/run_control.h"

// The board on the page: every output lands on the page element of the
// control's name, drawn by the page script (page.js), and the day timer runs
// on the browser's timers. The scroll bars' positions are kept here, so the
// plant reads them without a call into the page.
class WebPanel final : public run::PanelOutputs, public run::Clock {
public:
    // Where the pumps' change events go.
    run::RunControl* run = nullptr;

    // The player moved a bar to this position (clamped to 0 to 100).
    void Move(plant::ScrollBar bar, int position);
    // The page starts with no bar drawn.
    void DrawBars() const;

    int Position(plant::ScrollBar bar) const override;
    void SetPosition(plant::ScrollBar bar, int position) override;
    void SetCaption(plant::Readout label, std::string_view text) override;
    void SetReadouts(const plant::DayReadouts& readouts) override;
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
    // The layout's starting position: thumb at the bottom.
    std::array<int, plant::ScrollBarCount> positions_{100, 100, 100};
};
