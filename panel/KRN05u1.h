#pragma once

#include <QAction>
#include <QMainWindow>
#include <QMenuBar>
#include <QString>
#include <QWidget>

#include "auto_size_label.h"
#include "bevel_panel.h"
#include "control_scroll_bar.h"
#include "day_timer.h"
#include "display_outputs.h"
#include "exception_message.h"
#include "memo.h"
#include "ok_button.h"
#include "plant.h"

// The game's one window. It owns the plant and is the plant's display: every
// display output is a control of the same name on the board.
class TKRN05f1 : public QMainWindow, public plant::DisplayOutputs {
public:
    // Stores itself in KRN05f1 before FormCreate runs.
    TKRN05f1();
    ~TKRN05f1() override;

    plant::Plant& Plant() { return plant_; }

    // The board under the menu bar, where every control is placed.
    static constexpr int ClientWidth = 507;
    static constexpr int ClientHeight = 419;

    // Centres the window on the free area of its screen, keeping its frame
    // and menu on the screen.
    void CentreWindow();

    // Handlers.
    void FormCreate();
    void Timer1Timer();
    void Pump1Change();
    void Pump2Change();
    void Quit1Click();
    void mNewClick();
    void Pause1Click();
    void ResumeClick();
    void SingleStep1Click();
    void mAboutClick();
    void BitBtn1Click();
    void BitBtnDiedClick();

    // plant::DisplayOutputs
    int Position(plant::ScrollBar bar) const override;
    void SetPosition(plant::ScrollBar bar, int position) override;
    void SetCaption(plant::Readout label, const std::string& text) override;
    void SetWarningVisible(plant::Warning label, bool visible) override;
    void ShowWreckNotice(const plant::Place& memDied) override;
    void SetTimer1Enabled(bool enabled) override;
    void ShowMessage(const std::string& text) override;

    QWidget* Board;

    AutoSizeLabel* Day;
    AutoSizeLabel* TxtDay;
    AutoSizeLabel* TxtPwrN;
    AutoSizeLabel* PwrNow;
    AutoSizeLabel* TxtAvgPwr;
    AutoSizeLabel* AvgPwr;
    AutoSizeLabel* TxtWrnC;
    AutoSizeLabel* TxtResLiq;
    AutoSizeLabel* TxtResLiq2;
    AutoSizeLabel* ResL1;
    AutoSizeLabel* ResL2;
    AutoSizeLabel* Label3;
    AutoSizeLabel* P2V;
    AutoSizeLabel* P1V;
    BevelPanel* Panel5;
    ControlScrollBar* Pump1;
    ControlScrollBar* Rods;
    ControlScrollBar* Pump2;
    BevelPanel* Panel1;
    AutoSizeLabel* TtureA;
    AutoSizeLabel* TxtRea;
    AutoSizeLabel* TxtWrnA;
    AutoSizeLabel* Label1;
    BevelPanel* Panel2;
    AutoSizeLabel* TtureB1;
    AutoSizeLabel* TTureB2;
    AutoSizeLabel* TxtHE;
    AutoSizeLabel* TxtWrnB;
    AutoSizeLabel* Label2;
    BevelPanel* Panel3;
    AutoSizeLabel* TtureC;
    AutoSizeLabel* TxtTurb;
    BevelPanel* Panel4;
    AutoSizeLabel* TtureD;
    AutoSizeLabel* TxtCool;
    AutoSizeLabel* TxtTower;
    AutoSizeLabel* TxtWrnD;
    AutoSizeLabel* Label4;
    Memo* memAbout;
    OkButton* BitBtn1;
    Memo* memDied;
    OkButton* BitBtnDied;

    QMenuBar* MainMenu1;
    QAction* Quit1;
    QAction* mNew;
    QAction* Pause1;
    QAction* Resume;
    QAction* SingleStep1;
    QAction* mAbout;

    DayTimer* Timer1;

protected:
    // Enter that no button took goes to the visible OK button.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void CreateBoard();
    void CreateMenu();
    ControlScrollBar* Bar(plant::ScrollBar bar) const;
    void PumpChange(plant::ScrollBar pump, AutoSizeLabel* readout);

    // An exception a handler raises is shown and stops there: unwinding
    // through Qt's signal delivery is not defined.
    template <typename Sender, typename Signal>
    void ConnectHandler(Sender* sender, Signal signal, void (TKRN05f1::*handler)())
    {
        connect(sender, signal, this, [this, handler] { RunShowingException([this, handler] { (this->*handler)(); }); });
    }

    plant::Plant plant_{*this};
};

extern TKRN05f1* KRN05f1;
