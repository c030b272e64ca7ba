// SPDX-License-Identifier: MIT
// The run control: the plant, the day timer, the bars, the notices and every command.
#pragma once

#include <string>

#include "plant/controls.h"
#include "plant/day_result.h"
#include "plant/plant.h"
#include "plant/plant_state.h"
#include "run/day_timer.h"
#include "run/front_end.h"
#include "run/message_boxes.h"
#include "run/place.h"
#include "run/scroll_bars.h"

// The tests' way to stage a plant state (tests/support).
class RunControlPeer;

namespace run {

// The day timer's intervals: a day every 800 ms, or, after Single Step, as
// fast as the timer goes until Resume.
inline constexpr int RunInterval = 800;
inline constexpr int FastInterval = 1;

// The run control: the plant, the day timer, the bars' positions, the
// notices and the message boxes, and every handler of the player's actions,
// with no toolkit. A front end draws what it is told through FrontEnd, runs
// the Clock, and reports each event to the handler of the same name.
//
// Each handler shows an exception it raises in a box and skips the rest of
// its steps. While a box is up no day runs, no command acts and no bar moves.
class RunControl {
public:
    // Touches nothing of the front end, which may still be under construction.
    RunControl(FrontEnd& front, Clock& clock);
    RunControl(const RunControl&) = delete;
    RunControl& operator=(const RunControl&) = delete;

    void FormCreate();
    // The clock fired: one day, then the day's boxes.
    void Timer1Timer();

    // The player moved a bar. A position past an end stops at that end, as a
    // scroll bar does; a real move is the bar's change event, and a pump's
    // shows its new speed. Refused, with false and nothing changed, for a
    // number that is none of the three bars and while a box is up, when the
    // bar stays where it was.
    bool Move(plant::ScrollBar bar, int position);

    void Quit1Click();
    void mNewClick();
    void Pause1Click();
    void ResumeClick();
    void SingleStep1Click();
    void mAboutClick();
    void BitBtn1Click();
    void BitBtnDiedClick();

    // The OK button that Enter presses when no other button takes it: the
    // visible one, the About text's first. None when none is shown or a box
    // is up.
    enum class OkButton { None, BitBtn1, BitBtnDied };
    OkButton EnterButton() const;
    // Presses that button's handler, for front ends whose buttons are their
    // handlers; false when there is none. A window clicks its own button.
    bool Enter();

    // The player closed the box that is up.
    void MessageClosed();

    bool MessageUp() const { return boxes_.Up(); }
    bool AboutShown() const { return aboutShown_; }
    bool WreckNoticeShown() const { return wreckNoticeShown_; }
    // After Single Step each day stops the timer, until Resume or a new game.
    bool SingleStepping() const { return singleStepping_; }
    int Position(plant::ScrollBar bar) const { return bars_.Position(bar); }
    const plant::PlantState& State() const { return plant_.state; }
    const DayTimer& Timer() const { return timer_; }

private:
    friend class ::RunControlPeer;

    template <typename Steps>
    void Handle(Steps&& steps);
    template <typename Steps>
    void Command(Steps&& steps);
    void NewGame();
    // Sets the bar and, on a real move, draws it and raises its change event.
    void SetBar(plant::ScrollBar bar, int position);
    void PumpChange(plant::ScrollBar pump, plant::Readout readout);
    plant::Settings Settings() const;
    void ShowDay(const plant::DayResult& day);
    void ShowMessageWithTimerOff(const std::string& text);

    FrontEnd& front_;
    DayTimer timer_;
    MessageBoxes boxes_;
    plant::Plant plant_;
    ScrollBarPositions bars_;
    int handling_ = 0;
    bool singleStepping_ = false;
    bool aboutShown_ = true;
    bool wreckNoticeShown_ = false;
};

}  // namespace run
