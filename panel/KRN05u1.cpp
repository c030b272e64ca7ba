#include "KRN05u1.h"

#include <QScreen>

#include "accessibility.h"
#include "board_palette.h"
#include "centre_window.h"
#include "day_readouts.h"
#include "run/memo_texts.h"
#include "frame_pacer.h"
#include "readout_text.h"
#include "show_message.h"

TKRN05f1* KRN05f1 = nullptr;

namespace {

const QColor Red(0xff, 0x00, 0x00);
const QColor Yellow(0xff, 0xff, 0x00);
const QColor Black(0x00, 0x00, 0x00);

// The places given are those of the top-left corner; the label then takes
// the size of its text.
AutoSizeLabel* NewLabel(QWidget* parent, const char* name, int left, int top, const char* text)
{
    auto* label = new AutoSizeLabel(QString::fromLatin1(text), parent);
    label->setObjectName(QLatin1String(name));
    label->move(left, top);
    return label;
}

template <typename Widget>
Widget* Placed(Widget* widget, const char* name, int left, int top, int width, int height)
{
    widget->setObjectName(QLatin1String(name));
    widget->setGeometry(left, top, width, height);
    return widget;
}

void SetTextColour(QWidget* widget, const QColor& colour)
{
    QPalette palette;
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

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

using accessibility::Describe;

// A warning is announced each time it appears.
void MakeWarning(QLabel* label, const QString& name, const QString& description)
{
    SetTextColour(label, Red);
    SetBold(label);
    label->hide();
    Describe(label, name, description);
    accessibility::MakeNotice(label);
}

void MakeLimit(QLabel* label, const QString& name)
{
    SetTextColour(label, Yellow);
    SetBold(label);
    Describe(label, name);
}

}  // namespace

TKRN05f1::TKRN05f1()
{
    KRN05f1 = this;
    setObjectName(QStringLiteral("KRN05f1"));
    setWindowTitle(QStringLiteral("KRN05f1"));
    new FramePacer(this);
    CreateBoard();
    CreateMenu();
    Timer1 = &run_.Timer1;
    connect(&clock_, &QtClock::Fired, this, &TKRN05f1::Timer1Timer);
    resize(ClientWidth, ClientHeight + MainMenu1->sizeHint().height());
    FormCreate();
}

TKRN05f1::~TKRN05f1()
{
    if (KRN05f1 == this)
        KRN05f1 = nullptr;
}

// Controls are created in this order on purpose: Qt stacks a later sibling
// above an earlier one, so every panel, scroll bar, memo and button lies
// above the labels before it, each OK button above its memo, and the tab
// order runs Pump1, Rods, Pump2, memAbout, BitBtn1, memDied, BitBtnDied.
// Qt gives the first of these the focus when the window opens, so Enter at
// start-up reaches the About text's OK button.
void TKRN05f1::CreateBoard()
{
    Board = new QWidget(this);
    Board->setObjectName(QStringLiteral("Board"));
    Board->resize(ClientWidth, ClientHeight);
    Board->setAutoFillBackground(true);
    // One palette and one plain face for the whole window, menu included,
    // whatever the desktop's; bold where marked.
    setPalette(BoardPalette());
    setFont(BoardFont(false));
    setCentralWidget(Board);

    Day = NewLabel(Board, "Day", 64, 48, "1");
    Describe(Day, "Day", "Day number of the game");
    TxtDay = NewLabel(Board, "TxtDay", 16, 48, "Day:");
    accessibility::Labels(TxtDay, {Day});
    TxtPwrN = NewLabel(Board, "TxtPwrN", 272, 168, "Power Now:");
    PwrNow = NewLabel(Board, "PwrNow", 352, 168, "  --");
    Describe(PwrNow, "Power now", "Power made on the latest day");
    accessibility::Labels(TxtPwrN, {PwrNow});
    TxtAvgPwr = NewLabel(Board, "TxtAvgPwr", 16, 72, "Average Power:");
    AvgPwr = NewLabel(Board, "AvgPwr", 64, 96, "   -");
    Describe(AvgPwr, "Average power", "Average power over the days of this game");
    accessibility::Labels(TxtAvgPwr, {AvgPwr});
    TxtWrnC = NewLabel(Board, "TxtWrnC", 392, 168, "Too High !");
    MakeWarning(TxtWrnC, "Power warning", "The power is over its limit");
    TxtResLiq = NewLabel(Board, "TxtResLiq", 192, 296, "<--  Reserve  -->");
    TxtResLiq2 = NewLabel(Board, "TxtResLiq2", 192, 312, " Liquid  in Loop");
    ResL1 = NewLabel(Board, "ResL1", 152, 296, "ResL1");
    Describe(ResL1, "Loop 1 reserve", "Reserve liquid left in loop 1, in tens");
    ResL2 = NewLabel(Board, "ResL2", 312, 296, "ResL2");
    Describe(ResL2, "Loop 2 reserve", "Reserve liquid left in loop 2, in tens");
    accessibility::Labels(TxtResLiq, {ResL1, ResL2});
    accessibility::Labels(TxtResLiq2, {ResL1, ResL2});
    Label3 = NewLabel(Board, "Label3", 361, 147, "2000");
    MakeLimit(Label3, "Power limit");
    P2V = NewLabel(Board, "P2V", 328, 40, "P2V");
    Describe(P2V, "Pump 2 speed", "Speed of pump 2, 0 to 100");
    P1V = NewLabel(Board, "P1V", 184, 40, "P1V");
    Describe(P1V, "Pump 1 speed", "Speed of pump 1, 0 to 100");

    Panel5 = Placed(new BevelPanel(Board), "Panel5", 112, 8, 281, 25);
    Panel5->SetCaption(QStringLiteral("Kelvara"));
    Describe(Panel5, "Banner");
    Pump1 = Placed(new ControlScrollBar(Board), "Pump1", 161, 40, 17, 120);
    Describe(Pump1, "Pump 1 control", "Up runs pump 1 faster");
    connect(Pump1, &QScrollBar::valueChanged, this, &TKRN05f1::Pump1Change);
    Rods = Placed(new ControlScrollBar(Board), "Rods", 33, 168, 17, 120);
    Describe(Rods, "Control rods", "Up makes the reactor hotter");
    Pump2 = Placed(new ControlScrollBar(Board), "Pump2", 305, 40, 17, 120);
    Describe(Pump2, "Pump 2 control", "Up runs pump 2 faster");
    connect(Pump2, &QScrollBar::valueChanged, this, &TKRN05f1::Pump2Change);
    accessibility::ShowsSetting(P1V, Pump1);
    accessibility::ShowsSetting(P2V, Pump2);

    Panel1 = Placed(new BevelPanel(Board), "Panel1", 72, 192, 81, 97);
    Describe(Panel1, "Reactor");
    TtureA = NewLabel(Panel1, "TtureA", 24, 8, "TtureA");
    TtureA->hide();
    Describe(TtureA, "Reactor temperature", "Reactor temperature");
    TxtRea = NewLabel(Panel1, "TxtRea", 16, 80, "Reactor");
    TxtWrnA = NewLabel(Panel1, "TxtWrnA", 16, 64, "Too Hot");
    MakeWarning(TxtWrnA, "Reactor warning", "The reactor is over its limit");
    Label1 = NewLabel(Panel1, "Label1", 24, 32, "800");
    MakeLimit(Label1, "Reactor limit");

    Panel2 = Placed(new BevelPanel(Board), "Panel2", 176, 192, 129, 97);
    Describe(Panel2, "Heat exchanger");
    TtureB1 = NewLabel(Panel2, "TtureB1", 8, 8, "TtureB1");
    TtureB1->hide();
    Describe(TtureB1, "Heat exchanger loop 1 temperature", "Heat exchanger temperature, loop 1 side");
    TTureB2 = NewLabel(Panel2, "TTureB2", 96, 8, "TTureB2");
    TTureB2->hide();
    Describe(TTureB2, "Heat exchanger loop 2 temperature", "Heat exchanger temperature, loop 2 side");
    TxtHE = NewLabel(Panel2, "TxtHE", 16, 80, "Heat Exchanger");
    TxtWrnB = NewLabel(Panel2, "TxtWrnB", 40, 64, "Too Hot");
    MakeWarning(TxtWrnB, "Heat exchanger warning", "The heat exchanger is over its limit");
    Label2 = NewLabel(Panel2, "Label2", 56, 32, "500");
    MakeLimit(Label2, "Heat exchanger limit");

    Panel3 = Placed(new BevelPanel(Board), "Panel3", 336, 192, 73, 65);
    Describe(Panel3, "Turbine");
    TtureC = NewLabel(Panel3, "TtureC", 24, 8, "TtureC");
    TtureC->hide();
    Describe(TtureC, "Turbine temperature", "Turbine temperature");
    TxtTurb = NewLabel(Panel3, "TxtTurb", 8, 48, "Turbine");

    Panel4 = Placed(new BevelPanel(Board), "Panel4", 432, 192, 65, 89);
    Describe(Panel4, "Cooling tower");
    TtureD = NewLabel(Panel4, "TtureD", 16, 8, "TtureD");
    TtureD->hide();
    Describe(TtureD, "Cooling tower temperature", "Cooling tower temperature");
    TxtCool = NewLabel(Panel4, "TxtCool", 8, 56, "Cooling");
    TxtTower = NewLabel(Panel4, "TxtTower", 8, 72, "Tower");
    TxtWrnD = NewLabel(Panel4, "TxtWrnD", 8, 44, "Too Hot");
    MakeWarning(TxtWrnD, "Cooling tower warning", "The cooling tower is over its limit");
    // The label reads 300; the check itself uses 200.
    Label4 = NewLabel(Panel4, "Label4", 16, 28, "300");
    MakeLimit(Label4, "Cooling tower limit");

    memAbout = Placed(new Memo(QString::fromStdString(AboutText), Board), "memAbout", 192, 344, 129, 49);
    SetBold(memAbout);
    Describe(memAbout, "About", "OK or Enter starts the days");
    accessibility::MakeNotice(memAbout);
    accessibility::AnnounceOnceShown(this, memAbout);
    BitBtn1 = Placed(new OkButton(Board), "BitBtn1", 216, 360, 89, 33);
    Describe(BitBtn1, "OK, close About");
    connect(BitBtn1, &QPushButton::clicked, this, &TKRN05f1::BitBtn1Click);
    const plant::Place& wreck = plant::WreckNoticePlace;
    memDied = Placed(new Memo(QString::fromStdString(WreckText), Board), "memDied", wreck.left, wreck.top, wreck.width, wreck.height);
    memDied->hide();
    Describe(memDied, "Wreck notice", "The plant is wrecked. OK or Enter starts a new game");
    accessibility::MakeNotice(memDied);
    BitBtnDied = Placed(new OkButton(Board), "BitBtnDied", 360, 352, 89, 33);
    BitBtnDied->hide();
    Describe(BitBtnDied, "OK, start a new game");
    connect(BitBtnDied, &QPushButton::clicked, this, &TKRN05f1::BitBtnDiedClick);
}

void TKRN05f1::CreateMenu()
{
    MainMenu1 = menuBar();
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    const auto item = [this](const char* name, const QString& caption, void (TKRN05f1::*handler)()) {
        QAction* action = MainMenu1->addAction(caption);
        action->setObjectName(QLatin1String(name));
        connect(action, &QAction::triggered, this, handler);
        return action;
    };
    Quit1 = item("Quit1", QStringLiteral("&Quit"), &TKRN05f1::Quit1Click);
    mNew = item("mNew", QStringLiteral("&New"), &TKRN05f1::mNewClick);
    Pause1 = item("Pause1", QStringLiteral("&Pause"), &TKRN05f1::Pause1Click);
    Resume = item("Resume", QStringLiteral("&Resume"), &TKRN05f1::ResumeClick);
    SingleStep1 = item("SingleStep1", QStringLiteral("&Single Step"), &TKRN05f1::SingleStep1Click);
    mAbout = item("mAbout", QStringLiteral("&About"), &TKRN05f1::mAboutClick);
    accessibility::ReturnFocusAfterCommands(MainMenu1);
}

void TKRN05f1::FormCreate() { run_.FormCreate(); }
void TKRN05f1::Timer1Timer() { run_.Timer1Timer(); }
void TKRN05f1::Pump1Change() { run_.Pump1Change(); }
void TKRN05f1::Pump2Change() { run_.Pump2Change(); }
void TKRN05f1::Quit1Click() { run_.Quit1Click(); }
void TKRN05f1::mNewClick() { run_.mNewClick(); }
void TKRN05f1::Pause1Click() { run_.Pause1Click(); }
void TKRN05f1::ResumeClick() { run_.ResumeClick(); }
void TKRN05f1::SingleStep1Click() { run_.SingleStep1Click(); }
void TKRN05f1::mAboutClick() { run_.mAboutClick(); }
void TKRN05f1::BitBtn1Click() { run_.BitBtn1Click(); }
void TKRN05f1::BitBtnDiedClick() { run_.BitBtnDiedClick(); }

// An OK button with the focus takes Enter itself; the rest comes here.
void TKRN05f1::keyPressEvent(QKeyEvent* event)
{
    if (IsDefaultButtonKey(*event)) {
        switch (run_.EnterButton()) {
        case run::DefaultButton::BitBtn1: BitBtn1->click(); return;
        case run::DefaultButton::BitBtnDied: BitBtnDied->click(); return;
        case run::DefaultButton::None: break;
        }
    }
    QMainWindow::keyPressEvent(event);
}

ControlScrollBar* TKRN05f1::Bar(plant::ScrollBar bar) const
{
    ControlScrollBar* const bars[] = {Pump1, Pump2, Rods};
    return bars[static_cast<int>(bar)];
}

AutoSizeLabel* TKRN05f1::ReadoutLabel(plant::Readout label) const
{
    AutoSizeLabel* const labels[] = {Day, TtureA, TtureB1, TTureB2, TtureC, TtureD,
                                     PwrNow, AvgPwr, ResL1, ResL2, P1V, P2V};
    return labels[static_cast<int>(label)];
}

int TKRN05f1::Position(plant::ScrollBar bar) const { return Bar(bar)->value(); }

void TKRN05f1::SetPosition(plant::ScrollBar bar, int position) { Bar(bar)->setValue(position); }

void TKRN05f1::SetCaption(plant::Readout label, std::string_view text)
{
    ReadoutLabel(label)->SetCaption(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

void TKRN05f1::SetReadouts(const plant::DayReadouts& readouts)
{
    plant::ForEachReadout(readouts, [this](plant::Readout label, std::int32_t value) {
        SetCaption(label, plant::ReadoutText(value));
    });
}

void TKRN05f1::SetFontColour(plant::Readout label, run::FontColour colour)
{
    SetTextColour(ReadoutLabel(label), colour == run::FontColour::clYellow ? Yellow : Black);
}

void TKRN05f1::ShowReadout(plant::Readout label) { ReadoutLabel(label)->show(); }

void TKRN05f1::SetWarningVisible(plant::Warning label, bool visible)
{
    AutoSizeLabel* const labels[] = {TxtWrnA, TxtWrnB, TxtWrnC, TxtWrnD};
    accessibility::SetNoticeVisible(labels[static_cast<int>(label)], visible);
}

void TKRN05f1::PlaceAbout(const plant::Place& place)
{
    memAbout->setGeometry(place.left, place.top, place.width, place.height);
}

void TKRN05f1::SetAboutVisible(bool visible)
{
    accessibility::SetNoticeVisible(memAbout, visible);
    BitBtn1->setVisible(visible);
}

void TKRN05f1::ShowWreckNotice(const plant::Place& place)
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
    run_.MessageClosed();
}

void TKRN05f1::Close() { close(); }
