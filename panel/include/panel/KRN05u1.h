// SPDX-License-Identifier: MIT
// The form TKRN05f1: the board's Qt controls and the menu, joined to the run control.
#pragma once

#include <QAction>
#include <QMainWindow>
#include <QMenuBar>
#include <QString>
#include <QWidget>

#include <array>

#include "kit/auto_size_label.h"
#include "kit/bevel_panel.h"
#include "kit/control_scroll_bar.h"
#include "kit/memo.h"
#include "kit/ok_button.h"
#include "kit/qt_clock.h"
#include "plant/controls.h"
#include "plant/readouts.h"
#include "run/board_layout.h"
#include "run/front_end.h"
#include "run/place.h"
#include "run/run_control.h"

// The game's one window. The run control owns the plant and the rules; the
// form draws what they show on controls of the same names and forwards each
// control's event to the run control's handler of the same name.
class TKRN05f1 : public QMainWindow, public run::FrontEnd {
public:
    TKRN05f1();

    run::RunControl& Run() { return run_; }
    QtClock& DayClock() { return clock_; }

    // The board under the menu bar, where every control is placed.
    static constexpr int ClientWidth = run::layout::BoardWidth;
    static constexpr int ClientHeight = run::layout::BoardHeight;

    // run::FrontEnd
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
    // On the free area of its screen, keeping its frame and menu on the screen.
    void CentreWindow() override;
    void ShowMessage(const std::string& text, run::MessageKind kind) override;
    void Close() override;

protected:
    // Enter that no button took goes to the visible OK button.
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The board, and the controls the outputs reach by name. Every control
    // is named as in the layout, and tests find it by that name.
    QWidget* Board;
    BevelPanel* Panel5;
    Memo* memAbout;
    OkButton* BitBtn1;
    Memo* memDied;
    OkButton* BitBtnDied;
    QMenuBar* MainMenu1;

    void CreateBoard();
    void CreateMenu();
    template <typename Widget>
    Widget* Built(std::string_view name) const;
    ControlScrollBar* Bar(plant::ScrollBar bar) const;
    AutoSizeLabel* ReadoutLabel(plant::Readout label) const;

    // Each control of the layout, in its order.
    std::array<QWidget*, run::layout::ControlCount> controls_{};

    QtClock clock_;
    run::RunControl run_{*this, clock_};
};
