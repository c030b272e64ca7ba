// SPDX-License-Identifier: MIT
// The run control: the plant, the day timer, the notices and every command.
#pragma once

#include <string>
#include <string_view>

#include "plant/display_outputs.h"
#include "plant/plant.h"
#include "run/day_timer.h"
#include "run/message_boxes.h"
#include "run/panel_outputs.h"

namespace run {

// The run control: the plant, the day timer, the notices and the message
// boxes, and every handler of the player's actions, with no toolkit. A front
// end draws what it is told through PanelOutputs, runs the Clock, and
// forwards each event to the handler of the same name.
//
// Each handler shows an exception it raises in a box and skips the rest of
// its steps. While a box is up no day runs and no command acts.
class RunControl {
public:
    // Touches nothing of the panel, which may still be under construction.
    RunControl(PanelOutputs& panel, Clock& clock);
    RunControl(const RunControl&) = delete;
    RunControl& operator=(const RunControl&) = delete;

    plant::Plant& Plant() { return plant_; }
    const plant::Plant& Plant() const { return plant_; }

    void FormCreate();
    // The clock fired: one day, then the day's boxes.
    void Timer1Timer();
    void Pump1Change();
    void Pump2Change();
    // A bar's change event goes to Pump1Change or Pump2Change; the rods
    // have none.
    void Change(plant::ScrollBar bar);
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

    DayTimer Timer1;

private:
    // The plant reaches the panel through the run control, which keeps the
    // timer and the boxes for itself.
    class PlantOutputs : public plant::DisplayOutputs {
    public:
        explicit PlantOutputs(RunControl& run) : run_(run) {}
        int Position(plant::ScrollBar bar) const override;
        plant::BarPositions Positions() const override;
        void SetPosition(plant::ScrollBar bar, int position) override;
        void SetCaption(plant::Readout label, std::string_view text) override;
        void SetReadouts(const plant::DayReadouts& readouts) override;
        void SetWarnings(plant::DayWarnings warnings) override;
        void ShowWreckNotice(const plant::Place& memDied) override;
        void SetTimer1Enabled(bool enabled) override;
        void ShowMessage(const std::string& text) override;

    private:
        RunControl& run_;
    };

    template <typename Steps>
    void Handle(Steps&& steps);
    template <typename Steps>
    void Command(Steps&& steps);
    void PumpChange(plant::ScrollBar pump, plant::Readout readout);

    PanelOutputs& panel_;
    PlantOutputs plantOutputs_{*this};
    plant::Plant plant_{plantOutputs_};
    MessageBoxes boxes_;
    int handling_ = 0;
    bool aboutShown_ = true;
    bool wreckNoticeShown_ = false;
};

}  // namespace run
