// SPDX-License-Identifier: MIT
// The run control: the plant, the day timer, the bars, the notices and every command.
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

namespace {

// The wreck notice covers the lower part of the board.
constexpr Place WreckNoticePlace = layout::Named("memDied").place;

// The setting a bar's position stands for, and the position a setting
// stands at: the thumb at the top means 100.
std::int32_t SettingAt(int position) { return 100 - position; }

}  // namespace

RunControl::RunControl(FrontEnd& front, Clock& clock) : front_(front), timer_(clock, RunInterval), boxes_(front, timer_)
{
}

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
        front_.CentreWindow();
        NewGame();
        timer_.SetEnabled(false);
        front_.PlaceAbout(layout::Named("memAbout").startPlace);
        // The readouts the board starts without.
        for (const layout::Shows<Readout>& readout : layout::Readouts)
            if (layout::Named(readout.name).hidden)
                front_.ShowReadout(readout.output);
        front_.SetBanner(layout::Named("Panel5").startText);
        front_.SetWindowCaption(Unscramble(StoredMask, StoredScrambledCaption));
    });
}

void RunControl::NewGame()
{
    const plant::Settings rest = plant_.NewGame();
    singleStepping_ = false;
    // Each move may be the pump's change event, which writes its readout
    // too; writing it here covers a pump that was already at rest.
    SetBar(ScrollBar::Pump1, SettingAt(rest.pump1));
    front_.SetCaption(Readout::P1V, plant::ReadoutText(SettingAt(Position(ScrollBar::Pump1))));
    SetBar(ScrollBar::Pump2, SettingAt(rest.pump2));
    front_.SetCaption(Readout::P2V, plant::ReadoutText(SettingAt(Position(ScrollBar::Pump2))));
    SetBar(ScrollBar::Rods, SettingAt(rest.rods));
}

plant::Settings RunControl::Settings() const
{
    return {.pump1 = SettingAt(Position(ScrollBar::Pump1)),
            .pump2 = SettingAt(Position(ScrollBar::Pump2)),
            .rods = SettingAt(Position(ScrollBar::Rods))};
}

void RunControl::Timer1Timer()
{
    // A firing already on its way when a box went up is dropped.
    if (timer_.Held())
        return;
    Handle([this] { ShowDay(plant_.Day(Settings())); });
}

// The day's outputs in the day's order; an error that stopped the day is
// shown after what the day did before it.
void RunControl::ShowDay(const plant::DayResult& day)
{
    if (day.warnings) {
        front_.SetWarnings(*day.warnings);
        if (singleStepping_)
            timer_.SetEnabled(false);
        if (day.wrecked) {
            wreckNoticeShown_ = true;
            front_.ShowWreckNotice(WreckNoticePlace);
            timer_.SetEnabled(false);
        }
    }
    if (day.readouts) {
        if (day.stoppedAtAverage) {
            bool beforeTheAverage = true;
            plant::ForEachReadout(*day.readouts, [&](Readout label, std::int32_t value) {
                beforeTheAverage = beforeTheAverage && label != Readout::AvgPwr;
                if (beforeTheAverage)
                    front_.SetCaption(label, plant::ReadoutText(value));
            });
        } else {
            front_.SetReadouts(*day.readouts);
        }
    }
    if (day.error)
        std::rethrow_exception(day.error);
    if (day.shutDown)
        ShowMessageWithTimerOff("Well done... shut down.");
    if (day.milestone)
        ShowMessageWithTimerOff("Well done... still running after " + std::string(plant::ReadoutText(*day.milestone)) +
                                " days. You may want to try to shut down.");
}

// No day may start while the box is up. The timer comes back on whatever
// stopped it before; the next day stops it again.
void RunControl::ShowMessageWithTimerOff(const std::string& text)
{
    timer_.SetEnabled(false);
    boxes_.Add(text, MessageKind::Message);
    timer_.SetEnabled(true);
}

bool RunControl::Move(ScrollBar bar, int position)
{
    if (plant::Index(bar) >= plant::ScrollBarCount || boxes_.Up())
        return false;
    SetBar(bar, position);
    return true;
}

void RunControl::SetBar(ScrollBar bar, int position)
{
    if (!bars_.Set(bar, position))
        return;
    front_.SetThumb(bar, bars_.Position(bar));
    switch (bar) {
    case ScrollBar::Pump1: Handle([this] { PumpChange(ScrollBar::Pump1, Readout::P1V); }); break;
    case ScrollBar::Pump2: Handle([this] { PumpChange(ScrollBar::Pump2, Readout::P2V); }); break;
    // The rods have no change event; Count is no bar.
    case ScrollBar::Rods:
    case ScrollBar::Count: break;
    }
}

void RunControl::PumpChange(ScrollBar pump, Readout readout)
{
    const std::uint8_t speed = plant::ToByte(SettingAt(Position(pump)));
    front_.SetFontColour(readout, speed > 89 ? FontColour::clYellow : FontColour::clBlack);
    front_.SetCaption(readout, plant::ReadoutText(speed));
}

void RunControl::Quit1Click()
{
    Command([this] { front_.Close(); });
}

void RunControl::mNewClick()
{
    Command([this] {
        // NewGame leaves the readouts to the next day; the day shows at once.
        front_.SetCaption(Readout::Day, "1");
        NewGame();
    });
}

void RunControl::Pause1Click()
{
    Command([this] { timer_.SetEnabled(false); });
}

void RunControl::ResumeClick()
{
    Command([this] {
        timer_.SetInterval(RunInterval);
        singleStepping_ = false;
        timer_.SetEnabled(true);
    });
}

void RunControl::SingleStep1Click()
{
    Command([this] {
        timer_.SetEnabled(true);
        timer_.SetInterval(FastInterval);
        singleStepping_ = true;
    });
}

void RunControl::mAboutClick()
{
    Command([this] {
        timer_.SetEnabled(false);
        aboutShown_ = true;
        front_.SetAboutVisible(true);
    });
}

void RunControl::BitBtn1Click()
{
    Command([this] {
        aboutShown_ = false;
        front_.SetAboutVisible(false);
        if (!singleStepping_)
            timer_.SetEnabled(true);
    });
}

void RunControl::BitBtnDiedClick()
{
    Command([this] {
        wreckNoticeShown_ = false;
        front_.HideWreckNotice();
        NewGame();
        timer_.SetEnabled(true);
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

}  // namespace run
