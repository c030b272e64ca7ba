// SPDX-License-Identifier: MIT
// The form TKRN05f1: the board's Qt controls and the menu, joined to the run control.
#include "panel/KRN05u1.h"

#include <QGuiApplication>
#include <QScreen>

#include "kit/accessibility.h"
#include "kit/centre_window.h"
#include "kit/declarations.h"
#include "kit/frame_pacer.h"
#include "kit/menu_bar_style.h"
#include "kit/show_message.h"
#include "kit/tool_tips.h"
#include "plant/readout_text.h"
#include "run/menu.h"

namespace {

// The board's two faces, both at the 13-pixel height the layout was drawn
// for. The bold one is condensed: the layout gives bold labels the widths of
// plain text, which a bold face of ordinary width overruns ("Too Hot" would
// touch the cooling tower's bevel). Each further face or size would cost a
// font look-up at start-up.
QFont BoardFont(bool bold)
{
    QFont font(bold ? QStringLiteral("DejaVu Sans Condensed") : QStringLiteral("DejaVu Sans"));
    font.setPixelSize(13);
    font.setBold(bold);
    return font;
}

void SetBold(QWidget* widget) { widget->setFont(BoardFont(true)); }

using run::layout::Kind;
using run::layout::Look;

// One control of the layout, named, placed, written and drawn as the table
// says, with what a screen reader calls it.
QWidget* NewControl(const run::layout::Control& control, QWidget* parent)
{
    const QString text = QString::fromUtf8(control.text);
    QWidget* widget = nullptr;
    switch (control.kind) {
    case Kind::Label: widget = new AutoSizeLabel(text, parent); break;
    case Kind::Panel: {
        auto* panel = new BevelPanel(parent);
        if (!text.isEmpty())
            panel->SetCaption(text);
        widget = panel;
        break;
    }
    case Kind::ScrollBar: widget = new ControlScrollBar(parent); break;
    case Kind::Memo: widget = new Memo(text, parent); break;
    case Kind::OkButton: widget = new OkButton(parent); break;
    }
    widget->setObjectName(QLatin1String(control.name));
    const run::Place& place = control.place;
    // A label then takes the size of its text.
    if (control.kind == Kind::Label)
        widget->move(place.left, place.top);
    else
        widget->setGeometry(place.left, place.top, place.width, place.height);
    switch (control.look) {
    case Look::Plain: break;
    case Look::Bold: SetBold(widget); break;
    case Look::Warning:
        static_cast<AutoSizeLabel*>(widget)->SetHue(run::Red);
        SetBold(widget);
        break;
    case Look::Limit:
        static_cast<AutoSizeLabel*>(widget)->SetHue(run::Yellow);
        SetBold(widget);
        break;
    }
    if (control.hidden)
        widget->hide();
    if (*control.accessibleName)
        accessibility::Describe(widget, QString::fromUtf8(control.accessibleName),
                                QString::fromUtf8(control.description));
    if (control.look == Look::Warning || control.kind == Kind::Memo)
        accessibility::MakeNotice(widget);
    return widget;
}

}  // namespace

TKRN05f1::TKRN05f1()
{
    setObjectName(QStringLiteral("KRN05f1"));
    setWindowTitle(QStringLiteral("KRN05f1"));
    new FramePacer(this);
    CreateBoard();
    CreateMenu();
    connect(&clock_, &QtClock::Fired, this, [this] { run_.Timer1Timer(); });
    resize(ClientWidth, ClientHeight + MainMenu1->sizeHint().height());
    run_.FormCreate();
}

// Controls are created in the layout's order: Qt stacks a later sibling
// above an earlier one and runs the tab order in it, and gives the first
// control that takes the keyboard the focus when the window opens, so Enter
// at start-up reaches the About text's OK button.
void TKRN05f1::CreateBoard()
{
    Board = new QWidget(this);
    Board->setObjectName(QStringLiteral("Board"));
    Board->resize(ClientWidth, ClientHeight);
    Board->setAutoFillBackground(true);
    // One plain face for the whole window, menu included, whatever the
    // desktop's; bold where marked. The colours are the desktop's.
    setFont(BoardFont(false));
    setCentralWidget(Board);

    for (std::size_t i = 0; i < controls_.size(); ++i) {
        const run::layout::Control& control = run::layout::Controls[i];
        QWidget* const parent = control.parent.empty() ? Board : controls_[run::layout::IndexOf(control.parent)];
        controls_[i] = NewControl(control, parent);
    }

    Panel5 = Built<BevelPanel>("Panel5");
    memAbout = Built<Memo>("memAbout");
    BitBtn1 = Built<OkButton>("BitBtn1");
    memDied = Built<Memo>("memDied");
    BitBtnDied = Built<OkButton>("BitBtnDied");

    const auto named = [this](std::string_view name) { return Built<QWidget>(name); };
    accessibility::Labels(named("TxtDay"), {named("Day")});
    accessibility::Labels(named("TxtPwrN"), {named("PwrNow")});
    accessibility::Labels(named("TxtAvgPwr"), {named("AvgPwr")});
    accessibility::Labels(named("TxtResLiq"), {named("ResL1"), named("ResL2")});
    accessibility::Labels(named("TxtResLiq2"), {named("ResL1"), named("ResL2")});
    accessibility::ShowsSetting(named("P1V"), named("Pump1"));
    accessibility::ShowsSetting(named("P2V"), named("Pump2"));
    accessibility::AnnounceOnceShown(this, memAbout);
    // A tip covers no readout and no limit.
    QList<const QWidget*> keepClear;
    for (const char* readout : run::layout::ReadoutControls)
        keepClear << Built<QWidget>(readout);
    for (std::size_t i = 0; i < controls_.size(); ++i)
        if (run::layout::Controls[i].look == run::layout::Look::Limit)
            keepClear << controls_[i];
    for (const char* readout : run::layout::ReadoutControls)
        TipName(Built<QWidget>(readout), keepClear);
    for (const char* bar : run::layout::BarControls)
        TipSetting(Built<QScrollBar>(bar), keepClear);

    for (const plant::ScrollBar bar : {plant::ScrollBar::Pump1, plant::ScrollBar::Pump2, plant::ScrollBar::Rods})
        connect(Bar(bar), &QScrollBar::valueChanged, this, [this, bar](int value) {
            // A bar the run control refuses to move goes back where it holds it.
            if (!run_.Move(bar, value))
                SetThumb(bar, run_.Position(bar));
        });
    connect(BitBtn1, &QPushButton::clicked, this, [this] { run_.BitBtn1Click(); });
    connect(BitBtnDied, &QPushButton::clicked, this, [this] { run_.BitBtnDiedClick(); });
}

template <typename Widget>
Widget* TKRN05f1::Built(std::string_view name) const
{
    return static_cast<Widget*>(controls_[run::layout::IndexOf(name)]);
}

void TKRN05f1::CreateMenu()
{
    MainMenu1 = menuBar();
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    HighlightMenuItems(MainMenu1);
    for (const run::menu::Command& command : run::menu::Commands) {
        QAction* action = MainMenu1->addAction(QString::fromUtf8(command.caption));
        action->setObjectName(QLatin1String(command.name));
        connect(action, &QAction::triggered, this, [this, handler = command.handler] { handler(run_); });
    }
    accessibility::ReturnFocusAfterCommands(MainMenu1);
}

// An OK button with the focus takes Enter itself; the rest comes here.
void TKRN05f1::keyPressEvent(QKeyEvent* event)
{
    if (IsDefaultButtonKey(*event)) {
        // The window clicks its own button, so that its clicked signal fires
        // as a player's click would.
        switch (run_.EnterButton()) {
        case run::RunControl::OkButton::BitBtn1: BitBtn1->click(); return;
        case run::RunControl::OkButton::BitBtnDied: BitBtnDied->click(); return;
        case run::RunControl::OkButton::None: break;
        }
    }
    QMainWindow::keyPressEvent(event);
}

ControlScrollBar* TKRN05f1::Bar(plant::ScrollBar bar) const
{
    return static_cast<ControlScrollBar*>(controls_[run::layout::IndexOf(bar)]);
}

AutoSizeLabel* TKRN05f1::ReadoutLabel(plant::Readout label) const
{
    return static_cast<AutoSizeLabel*>(controls_[run::layout::IndexOf(label)]);
}

void TKRN05f1::SetThumb(plant::ScrollBar bar, int position) { Bar(bar)->setValue(position); }

void TKRN05f1::SetCaption(plant::Readout label, std::string_view text)
{
    // A string_view need not end in a zero byte, so the length is passed along.
    ReadoutLabel(label)->SetCaption(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

void TKRN05f1::SetReadouts(const plant::DayReadouts& readouts)
{
    plant::ForEachReadout(
        readouts, [this](plant::Readout label, std::int32_t value) { SetCaption(label, plant::ReadoutText(value)); });
}

void TKRN05f1::SetFontColour(plant::Readout label, run::FontColour colour)
{
    // Black is the window's text colour, so that a dark desktop's board can
    // read it.
    ReadoutLabel(label)->SetHue(colour == run::FontColour::clYellow ? std::optional(run::Yellow) : std::nullopt);
}

void TKRN05f1::ShowReadout(plant::Readout label) { ReadoutLabel(label)->show(); }

void TKRN05f1::SetWarnings(const plant::DayWarnings& warnings)
{
    for (std::size_t w = 0; w < warnings.size(); ++w)
        accessibility::SetNoticeVisible(controls_[run::layout::IndexOf(plant::Warning(w))], warnings[w]);
}

void TKRN05f1::PlaceAbout(const run::Place& place)
{
    memAbout->setGeometry(place.left, place.top, place.width, place.height);
}

void TKRN05f1::SetAboutVisible(bool visible)
{
    accessibility::SetNoticeVisible(memAbout, visible);
    BitBtn1->setVisible(visible);
}

void TKRN05f1::ShowWreckNotice(const run::Place& place)
{
    memDied->setGeometry(place.left, place.top, place.width, place.height);
    BitBtnDied->show();
    accessibility::ShowNotice(memDied);
}

void TKRN05f1::HideWreckNotice()
{
    BitBtnDied->hide();
    memDied->hide();
}

void TKRN05f1::SetBanner(const std::string& text) { Panel5->SetCaption(QString::fromStdString(text)); }

void TKRN05f1::SetWindowCaption(const std::string& text) { setWindowTitle(QString::fromStdString(text)); }

void TKRN05f1::CentreWindow()
{
    // A Wayland client cannot place its window; the compositor does.
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        return;
    // The screen Qt will open the window on; there is none while a display
    // has no outputs, and then the window stays where it is.
    const QScreen* const where = screen();
    if (!where)
        return;
    // What the frame and the menu bar add around the board. Before the window
    // is first shown the frame is not known yet and counts as nothing.
    const QRect outer = frameGeometry();
    const QRect inner = geometry();
    const int menu = height() - Board->height();
    const QMargins frame(inner.left() - outer.left(), inner.top() - outer.top() + menu, outer.right() - inner.right(),
                         outer.bottom() - inner.bottom());
    move(CentredWindowPlace(where->availableGeometry(), Board->size(), frame));
}

void TKRN05f1::ShowMessage(const std::string& text, run::MessageKind)
{
    ::ShowMessage(QString::fromStdString(text));
    // Reported as soon as the box call returns, as the headless panel does with modalBoxes set.
    run_.MessageClosed();
}

// The small-letter close is QWidget's own; this method only makes it reachable as a panel output.
void TKRN05f1::Close() { close(); }
