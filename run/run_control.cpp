// SPDX-License-Identifier: MIT
// The run control: the plant, the day timer, the notices and every command.
#include "run/run_control.h"

#include <cstdint>
#include <exception>

#include "caption/kb73swp.h"
#include "caption/stored_caption.h"
#include "plant/readout_text.h"
#include "plant/to_byte.h"
#include "run/board_layout.h"

namespace run {

using plant::Readout;
using plant::ScrollBar;

RunControl::RunControl(PanelOutputs& panel, Clock& clock) : Timer1(clock, 800), panel_(panel), boxes_(panel, Timer1) {}

// A handler can run inside another, as a pump's change event inside
// NewGame; the boxes wait for the outer one to finish its steps.
template <typename Steps>
void RunControl::Handle(Steps&& steps)
{
    ++handling_;
    try {
        steps();
    } catch (const std::exception& e) {
        boxes_.Add(e.what(), MessageKind::Error);
    }
    if (--handling_ == 0)
        boxes_.ShowPending();
}

// A box on a page leaves the menu and buttons reachable; they do nothing
// until it closes, as behind a modal box.
template <typename Steps>
void RunControl::Command(Steps&& steps)
{
    if (!boxes_.Up())
        Handle(steps);
}

void RunControl::FormCreate()
{
    Handle([this] {
        panel_.CentreWindow();
        plant_.NewGame();
        Timer1.SetEnabled(false);
        panel_.PlaceAbout(layout::Named("memAbout").startPlace);
        // The readouts the board starts without.
        for (const layout::Shows<Readout>& readout : layout::Readouts)
            if (layout::Named(readout.name).hidden)
                panel_.ShowReadout(readout.output);
        panel_.SetBanner(layout::Named("Panel5").startText);
        panel_.SetWindowCaption(Unscramble(StoredMask, StoredScrambledCaption));
    });
}

void RunControl::Timer1Timer()
{
    // A firing already on its way when a box went up is dropped.
    if (Timer1.Held())
        return;
    Handle([this] { plant_.Timer1Timer(); });
}

void RunControl::Pump1Change()
{
    Handle([this] { PumpChange(ScrollBar::Pump1, Readout::P1V); });
}

void RunControl::Pump2Change()
{
    Handle([this] { PumpChange(ScrollBar::Pump2, Readout::P2V); });
}

void RunControl::Change(ScrollBar bar)
{
    switch (bar) {
    case ScrollBar::Pump1: Pump1Change(); break;
    case ScrollBar::Pump2: Pump2Change(); break;
    // The rods have no change event; Count is no bar.
    case ScrollBar::Rods:
    case ScrollBar::Count: break;
    }
}

void RunControl::PumpChange(ScrollBar pump, Readout readout)
{
    const std::uint8_t speed = plant::ToByte(plant::Setting(plantOutputs_, pump));
    panel_.SetFontColour(readout, speed > 89 ? FontColour::clYellow : FontColour::clBlack);
    panel_.SetCaption(readout, plant::ReadoutText(speed));
}

void RunControl::Quit1Click()
{
    Command([this] { panel_.Close(); });
}

void RunControl::mNewClick()
{
    Command([this] {
        // NewGame leaves the readouts to the next day; the day shows at once.
        panel_.SetCaption(Readout::Day, "1");
        plant_.NewGame();
    });
}

void RunControl::Pause1Click()
{
    Command([this] { Timer1.SetEnabled(false); });
}

void RunControl::ResumeClick()
{
    Command([this] {
        Timer1.SetInterval(plant_.state.RunInterval);
        plant_.state.SingleStepping = false;
        Timer1.SetEnabled(true);
    });
}

void RunControl::SingleStep1Click()
{
    Command([this] {
        Timer1.SetEnabled(true);
        Timer1.SetInterval(1);
        plant_.state.SingleStepping = true;
    });
}

void RunControl::mAboutClick()
{
    Command([this] {
        Timer1.SetEnabled(false);
        aboutShown_ = true;
        panel_.SetAboutVisible(true);
    });
}

void RunControl::BitBtn1Click()
{
    Command([this] {
        aboutShown_ = false;
        panel_.SetAboutVisible(false);
        if (!plant_.state.SingleStepping)
            Timer1.SetEnabled(true);
    });
}

void RunControl::BitBtnDiedClick()
{
    Command([this] {
        wreckNoticeShown_ = false;
        panel_.HideWreckNotice();
        plant_.NewGame();
        Timer1.SetEnabled(true);
    });
}

RunControl::OkButton RunControl::EnterButton() const
{
    if (boxes_.Up())
        return OkButton::None;
    if (aboutShown_)
        return OkButton::BitBtn1;
    if (wreckNoticeShown_)
        return OkButton::BitBtnDied;
    return OkButton::None;
}

bool RunControl::Enter()
{
    switch (EnterButton()) {
    case OkButton::BitBtn1: BitBtn1Click(); return true;
    case OkButton::BitBtnDied: BitBtnDiedClick(); return true;
    case OkButton::None: break;
    }
    return false;
}

void RunControl::MessageClosed() { boxes_.Closed(); }

int RunControl::PlantOutputs::Position(ScrollBar bar) const { return run_.panel_.Position(bar); }

plant::BarPositions RunControl::PlantOutputs::Positions() const { return run_.panel_.Positions(); }

void RunControl::PlantOutputs::SetPosition(ScrollBar bar, int position) { run_.panel_.SetPosition(bar, position); }

void RunControl::PlantOutputs::SetCaption(Readout label, std::string_view text) { run_.panel_.SetCaption(label, text); }

void RunControl::PlantOutputs::SetReadouts(const plant::DayReadouts& readouts) { run_.panel_.SetReadouts(readouts); }

void RunControl::PlantOutputs::SetWarnings(plant::DayWarnings warnings) { run_.panel_.SetWarnings(warnings); }

void RunControl::PlantOutputs::ShowWreckNotice(const plant::Place& memDied)
{
    run_.wreckNoticeShown_ = true;
    run_.panel_.ShowWreckNotice(memDied);
}

void RunControl::PlantOutputs::SetTimer1Enabled(bool enabled) { run_.Timer1.SetEnabled(enabled); }

void RunControl::PlantOutputs::ShowMessage(const std::string& text) { run_.boxes_.Add(text, MessageKind::Message); }

}  // namespace run
