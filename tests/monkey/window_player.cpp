// SPDX-License-Identifier: MIT
// A random player of the window.
#include "window_player.h"

#include <algorithm>

#include <QApplication>
#include <QCursor>
#include <QStyle>
#include <QTest>
#include <QToolTip>
#include <QWheelEvent>

#include "command_model.h"
#include "support/run_control_peer.h"
#include "window_driver/bar_parts.h"
#include "window_driver/find_control.h"
#include "window_driver/game_driver.h"

namespace monkey {

namespace {

using plant::ScrollBar;

constexpr ScrollBar Bars[] = {ScrollBar::Pump1, ScrollBar::Pump2, ScrollBar::Rods};

const char* BarName(ScrollBar bar) { return run::layout::BarControls[plant::Index(bar)]; }

ControlScrollBar* BarWidget(TKRN05f1& form, ScrollBar bar)
{
    return driver::Find<ControlScrollBar>(form, BarName(bar));
}

struct MenuItem {
    Command command;
    Qt::Key accessKey;
    // Its object name.
    const char* action;
    const char* caption;
};

// In the menu's order.
constexpr MenuItem MenuItems[] = {
    {Command::Quit, Qt::Key_Q, "Quit1", "Quit"},
    {Command::New, Qt::Key_N, "mNew", "New"},
    {Command::Pause, Qt::Key_P, "Pause1", "Pause"},
    {Command::Resume, Qt::Key_R, "Resume", "Resume"},
    {Command::SingleStep, Qt::Key_S, "SingleStep1", "Single Step"},
    {Command::About, Qt::Key_A, "mAbout", "About"},
};

constexpr int IntentCount = 5;

// How often each kind of input comes, per intent, in the order of Kind:
// menu key, menu click, bar key, wheel, drag, bar click, OK click, board
// click, Tab, Enter, days pass, real time, day jump, fresh window, close
// button, rest (for a player who rests).
constexpr double KindWeights[IntentCount][16] = {
    {10, 6, 12, 4, 4, 4, 4, 2, 3, 4, 12, 4, 1.5, 0.05, 0.05, 1},  // Wander
    {4, 2, 15, 2, 3, 2, 4, 1, 1, 3, 40, 3, 0.5, 0, 0, 0.3},       // Overheat
    {4, 2, 15, 2, 3, 2, 4, 1, 1, 3, 40, 3, 0.5, 0, 0, 0.3},       // ShutDown
    {15, 8, 8, 2, 2, 2, 4, 1, 2, 4, 10, 8, 1, 0, 0, 1},           // Step
    {12, 8, 6, 2, 2, 2, 5, 1, 1, 5, 4, 16, 1, 0, 0, 1},           // Fast
};

// Quit, New, Pause, Resume, Single Step, About. Fast play gets days at
// interval 1 by a New or an OK after single steps.
constexpr double CommandWeights[IntentCount][6] = {
    {0.3, 12, 15, 25, 20, 12},  // Wander
    {0, 1, 8, 50, 20, 5},       // Overheat
    {0, 4, 8, 45, 20, 5},       // ShutDown
    {0.1, 8, 10, 5, 60, 10},    // Step
    {0.1, 35, 5, 3, 40, 10},    // Fast
};

// A click on an arrow moves the bar one step, on the groove one page.
int ClickStep(const QScrollBar* bar, QPoint local)
{
    const QStyleOptionSlider opt = BarOption(bar);
    switch (bar->style()->hitTestComplexControl(QStyle::CC_ScrollBar, &opt, local, bar)) {
    case QStyle::SC_ScrollBarSubLine: return -bar->singleStep();
    case QStyle::SC_ScrollBarAddLine: return bar->singleStep();
    case QStyle::SC_ScrollBarSubPage: return -bar->pageStep();
    case QStyle::SC_ScrollBarAddPage: return bar->pageStep();
    default: return 0;
    }
}

Move Answered(std::string text, std::vector<Observed> answers)
{
    Move move;
    move.text = std::move(text);
    move.answers = std::move(answers);
    return move;
}

Move CommandMove(Command command, const Observed& before, std::string text)
{
    Move move;
    move.text = std::move(text);
    move.answers = {AfterCommand(command, before)};
    move.startsTimer = command == Command::Resume || command == Command::SingleStep;
    move.closesWindow = command == Command::Quit;
    return move;
}

// A click at a point of the window (in its coordinates) goes to the widget on
// top there, as the platform would deliver it, and does what that widget does.
Move ClickAt(TKRN05f1& form, const Observed& before, QPoint point, std::string text)
{
    QWidget* hit = form.childAt(point);
    // QTest takes a click at a widget's own 0,0 for one at its centre.
    if (hit && hit->mapFrom(&form, point).isNull()) {
        point += QPoint(1, 0);
        hit = form.childAt(point);
    }
    Move move;
    move.answers = {before};
    if (hit == driver::Find<OkButton>(form, "BitBtn1")) {
        move.answers = {AfterOk(Ok::About, before)};
        text += " (About OK)";
    } else if (hit == driver::Find<OkButton>(form, "BitBtnDied")) {
        move.answers = {AfterOk(Ok::Notice, before)};
        text += " (wreck OK)";
    } else if (hit == driver::Find<QMenuBar>(form, "MainMenu1")) {
        const QMenuBar* const menu = driver::Find<QMenuBar>(form, "MainMenu1");
        const QAction* action = menu->actionAt(menu->mapFrom(&form, point));
        for (const MenuItem& item : MenuItems)
            if (action && action == driver::Find<QAction>(form, item.action))
                move = CommandMove(item.command, before, "");
    } else {
        for (const ScrollBar bar : Bars) {
            const ControlScrollBar* widget = BarWidget(form, bar);
            if (hit == widget) {
                const int step = ClickStep(widget, widget->mapFrom(&form, point));
                move.answers = {AfterBarMove(bar, step, before)};
                text += std::string(" (") + BarName(bar) + " by " + std::to_string(step) + ")";
            }
        }
    }
    move.text = text + (hit ? " on " + hit->objectName().toStdString() : " on nothing");
    if (hit)
        QTest::mouseClick(hit, Qt::LeftButton, {}, hit->mapFrom(&form, point));
    return move;
}

std::string At(QPoint p) { return " at " + std::to_string(p.x()) + "," + std::to_string(p.y()); }

}  // namespace

int WindowPlayer::Uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng_); }

bool WindowPlayer::Chance(double p) { return std::bernoulli_distribution(p)(rng_); }

void WindowPlayer::ChooseIntent()
{
    std::discrete_distribution<int> intents({30, 20, 20, 15, 15});
    intent_ = static_cast<Intent>(intents(rng_));
    intentLeft_ = Uniform(50, 400);
}

WindowPlayer::Kind WindowPlayer::ChooseKind()
{
    static_assert(std::size(KindWeights[0]) == KindCount);
    const double* weights = KindWeights[static_cast<int>(intent_)];
    std::discrete_distribution<int> kinds(weights, weights + KindCount - (rests_ ? 0 : 1));
    return static_cast<Kind>(kinds(rng_));
}

Move WindowPlayer::Act(TKRN05f1& form, const Observed& before)
{
    if (intentLeft_-- <= 0)
        ChooseIntent();
    switch (ChooseKind()) {
    case MenuKey: return UseMenu(form, before, true);
    case MenuClick: return UseMenu(form, before, false);
    case BarKey: return KeyOnBar(form, before);
    case Wheel: return WheelOnBar(form, before);
    case Drag: return DragThumb(form, before);
    case BarClick: return ClickOnBar(form, before);
    case OkClick: return ClickOk(form, before);
    case BoardClick: return ClickOnBoard(form, before);
    case Tab: {
        const bool back = Chance(0.3);
        driver::Press(back ? Qt::Key_Backtab : Qt::Key_Tab, back ? Qt::ShiftModifier : Qt::NoModifier);
        return Answered(back ? "Shift+Tab" : "Tab", {before});
    }
    case Enter: {
        const bool keypad = Chance(0.3);
        driver::Press(keypad ? Qt::Key_Enter : Qt::Key_Return, keypad ? Qt::KeypadModifier : Qt::NoModifier);
        return Answered(keypad ? "keypad Enter" : "Enter", AfterEnter(before));
    }
    case DaysPass: return PassDays(form);
    case RealTime: return Wait();
    case DayJump: return JumpToNearMilestone(form, before);
    case FreshWindow: {
        Move move;
        move.text = "start the program again";
        move.freshWindow = true;
        return move;
    }
    case CloseButton:
        form.windowHandle()->close();
        return CommandMove(Command::Quit, before, "close the window by its frame");
    case Rest: return RestOn(form);
    case KindCount: break;
    }
    return Answered("nothing", {before});
}

Move WindowPlayer::UseMenu(TKRN05f1& form, const Observed& before, bool byKey)
{
    const double* weights = CommandWeights[static_cast<int>(intent_)];
    std::discrete_distribution<int> commands(weights, weights + 6);
    const MenuItem& item = MenuItems[commands(rng_)];
    if (byKey) {
        driver::Choose(item.accessKey);
        return CommandMove(item.command, before, std::string("Alt+") + item.caption[0] + " (" + item.caption + ")");
    }
    QAction* action = driver::Find<QAction>(form, item.action);
    const QMenuBar* const menu = driver::Find<QMenuBar>(form, "MainMenu1");
    const QPoint point = menu->mapTo(&form, menu->actionGeometry(action).center());
    return ClickAt(form, before, point, std::string("click menu ") + item.caption + At(point));
}

std::pair<ScrollBar, int> WindowPlayer::Target(TKRN05f1& form)
{
    const ScrollBar bar = Bars[Uniform(0, 2)];
    if (!Chance(0.75))
        return {bar, -1};
    const plant::PlantState& s = form.Run().State();
    if (intent_ == Intent::Overheat)
        // The rods at 100 and both pumps off: the reactor runs away.
        return {bar, bar == ScrollBar::Rods ? 0 : 100};
    if (intent_ == Intent::ShutDown) {
        if (bar == ScrollBar::Rods)
            return {bar, 100};
        // Rods at 0; pump 1 on at least once, so that the plant has run;
        // both pumps on until everything is below 100, then both off.
        const bool cool = s.TempA < 100 && s.TempB1 < 100 && s.TempB2 < 100 && s.TempC < 100 && s.TempD < 100;
        if (!s.WasRunning)
            return {bar, bar == ScrollBar::Pump1 ? Uniform(50, 95) : 100};
        return {bar, cool ? 100 : 0};
    }
    return {bar, -1};
}

Move WindowPlayer::KeyOnBar(TKRN05f1& form, const Observed& before)
{
    const auto [bar, goal] = Target(form);
    ControlScrollBar* widget = BarWidget(form, bar);
    if (Chance(0.85))
        widget->setFocus(Qt::TabFocusReason);
    struct KeyStep {
        Qt::Key key;
        int by;
        const char* name;
    };
    constexpr KeyStep keys[] = {{Qt::Key_Up, -1, "Up"},         {Qt::Key_Down, 1, "Down"},
                                {Qt::Key_PageUp, -5, "PageUp"}, {Qt::Key_PageDown, 5, "PageDown"},
                                {Qt::Key_Home, -100, "Home"},   {Qt::Key_End, 100, "End"}};
    const KeyStep* key = &keys[Uniform(0, 5)];
    const int position = before.bars[plant::Index(bar)];
    if (goal >= 0 && goal != position) {
        // Towards the goal: the far end by Home or End, else page and arrow.
        const int distance = std::abs(goal - position);
        const bool up = goal < position;
        const int kind = (goal == 0 || goal == 100) && Chance(0.4) ? 2 : distance >= 5 && Chance(0.7) ? 1 : 0;
        key = &keys[kind * 2 + (up ? 0 : 1)];
    }
    const QWidget* focus = QApplication::focusWidget();
    driver::Press(key->key);
    Move move;
    move.text = std::string(key->name) + " on " + (focus ? focus->objectName().toStdString() : "nothing");
    move.answers = {before};
    for (const ScrollBar b : Bars)
        if (focus == BarWidget(form, b))
            move.answers = {AfterBarMove(b, key->by, before)};
    return move;
}

Move WindowPlayer::WheelOnBar(TKRN05f1& form, const Observed& before)
{
    const ScrollBar bar = Bars[Uniform(0, 2)];
    ControlScrollBar* widget = BarWidget(form, bar);
    const QPoint local(Uniform(0, widget->width() - 1), Uniform(0, widget->height() - 1));
    const QPoint point = widget->mapTo(&form, local);
    QWidget* hit = form.childAt(point);
    const int notch = Chance(0.5) ? 1 : -1;
    Move move;
    move.text = std::string("wheel ") + (notch > 0 ? "up" : "down") + At(point) + " on " +
                (hit ? hit->objectName().toStdString() : "nothing");
    move.answers = {before};
    if (!hit)
        return move;
    if (hit == widget) {
        // A notch scrolls by the platform's wheel lines, never more than a page.
        const int step = std::min(QApplication::wheelScrollLines() * widget->singleStep(), widget->pageStep());
        move.answers = {AfterBarMove(bar, -notch * step, before)};
    }
    const QPoint at = hit->mapFrom(&form, point);
    QWheelEvent wheel(at, hit->mapToGlobal(at), QPoint(), QPoint(0, 120 * notch), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(hit, &wheel);
    return move;
}

Move WindowPlayer::DragThumb(TKRN05f1& form, const Observed& before)
{
    const auto [bar, goal] = Target(form);
    ControlScrollBar* widget = BarWidget(form, bar);
    const QPoint grab = BarPart(widget, QStyle::SC_ScrollBarSlider).center();
    const QPoint point = widget->mapTo(&form, grab);
    QWidget* hit = form.childAt(point);
    const int position = before.bars[plant::Index(bar)];
    // A pixel stands for about one and a half steps, so a thumb grabbed and
    // let go where it was may settle a step away: every drag moves.
    int pixels = (Chance(0.5) ? -1 : 1) * Uniform(1, 150);
    if (goal >= 0 && goal != position)
        pixels = (goal < position ? -1 : 1) * Uniform(1, 150);
    Move move;
    move.text = "drag " + std::string(BarName(bar)) + "'s thumb by " + std::to_string(pixels) + At(point) + " on " +
                (hit ? hit->objectName().toStdString() : "nothing");
    move.answers = hit == widget ? AfterDrag(bar, pixels, before) : std::vector<Observed>{before};
    if (!hit)
        return move;
    // The press grabs the mouse: the moves and the release go to the same
    // widget wherever the pointer is.
    const QPoint start = hit->mapFrom(&form, point);
    QTest::mousePress(hit, Qt::LeftButton, {}, start);
    const int moves = Uniform(1, 3);
    for (int i = 1; i <= moves; ++i)
        QTest::mouseMove(hit, start + QPoint(0, pixels * i / moves));
    QTest::mouseRelease(hit, Qt::LeftButton, {}, start + QPoint(0, pixels));
    return move;
}

Move WindowPlayer::ClickOnBar(TKRN05f1& form, const Observed& before)
{
    const ScrollBar bar = Bars[Uniform(0, 2)];
    ControlScrollBar* widget = BarWidget(form, bar);
    constexpr QStyle::SubControl parts[] = {QStyle::SC_ScrollBarSubLine, QStyle::SC_ScrollBarAddLine,
                                            QStyle::SC_ScrollBarSubPage, QStyle::SC_ScrollBarAddPage,
                                            QStyle::SC_ScrollBarSlider};
    const QRect part = BarPart(widget, parts[Uniform(0, 4)]);
    const QPoint local = part.isEmpty() ? widget->rect().center() : part.center();
    const QPoint point = widget->mapTo(&form, local);
    return ClickAt(form, before, point, std::string("click ") + BarName(bar) + At(point));
}

Move WindowPlayer::ClickOk(TKRN05f1& form, const Observed& before)
{
    std::vector<OkButton*> shown;
    for (OkButton* button : {driver::Find<OkButton>(form, "BitBtn1"), driver::Find<OkButton>(form, "BitBtnDied")})
        if (button->isVisible())
            shown.push_back(button);
    if (shown.empty())
        return ClickOnBoard(form, before);
    OkButton* button = shown[Uniform(0, static_cast<int>(shown.size()) - 1)];
    const QPoint local(Uniform(2, button->width() - 3), Uniform(2, button->height() - 3));
    const QPoint point = button->mapTo(&form, local);
    QWidget* hit = form.childAt(point);
    Move move = ClickAt(form, before, point, "click " + button->objectName().toStdString() + At(point));
    // Each OK button lies above its own notice; only the wreck notice, made
    // later, may cover the About OK.
    const bool mayBeCovered = button == driver::Find<OkButton>(form, "BitBtn1") && before.run.noticeMemo;
    if (hit != button && !mayBeCovered)
        move.fault = button->objectName().toStdString() + " is shown but covered by " +
                     (hit ? hit->objectName().toStdString() : "nothing");
    return move;
}

Move WindowPlayer::ClickOnBoard(TKRN05f1& form, const Observed& before)
{
    const QPoint point(Uniform(0, form.width() - 1), Uniform(0, form.height() - 1));
    return ClickAt(form, before, point, "click" + At(point));
}

Move WindowPlayer::PassDays(TKRN05f1& form)
{
    const int days = intent_ == Intent::Overheat || intent_ == Intent::ShutDown ? Uniform(1, 30) : Uniform(1, 5);
    Move move;
    move.text = std::to_string(days) + " timer periods pass";
    // An 800 ms day would take the run hours: the timer's firings are brought
    // forward, each one only while the timer is on, as the timer would fire.
    // A message box takes the keyboard for a moment: the player stops to
    // read it and goes on once the window has it back.
    for (int day = 0; day < days && form.Run().Timer().Enabled() && QApplication::activeWindow() == &form; ++day)
        emit form.DayClock().Fired();
    return move;
}

Move WindowPlayer::Wait()
{
    const int milliseconds = Uniform(0, 4);
    if (milliseconds == 0)
        QApplication::processEvents();
    else
        QTest::qWait(milliseconds);
    Move move;
    move.text = "wait " + std::to_string(milliseconds) + " ms";
    move.waited = true;
    return move;
}

Move WindowPlayer::JumpToNearMilestone(TKRN05f1& form, const Observed& before)
{
    plant::PlantState& s = RunControlPeer(form.Run()).State();
    std::int32_t target = (s.DayNo / 150 + Uniform(1, 4)) * 150 - Uniform(1, 3);
    if (target <= s.DayNo)
        target += 150;
    Move move;
    move.text = "jump DayNo from " + std::to_string(s.DayNo) + " to " + std::to_string(target);
    s.DayNo = target;
    Observed after = before;
    after.dayNo = target;
    move.answers = {after};
    return move;
}

Move WindowPlayer::RestOn(TKRN05f1& form)
{
    std::vector<QWidget*> tipped;
    for (QWidget* widget : driver::Find<QWidget>(form, "Board")->findChildren<QWidget*>())
        if (!widget->toolTip().isEmpty() && widget->isVisible())
            tipped.push_back(widget);
    QWidget* control = tipped[Uniform(0, static_cast<int>(tipped.size()) - 1)];
    const QPoint local(Uniform(0, control->width() - 1), Uniform(0, control->height() - 1));
    Move move;
    move.text = "rest on " + control->objectName().toStdString() + At(control->mapTo(&form, local));
    move.waited = true;
    // The pointer itself, as the player moves it: the platform sees it move.
    QCursor::setPos(control->mapToGlobal(local));
    if (QTest::qWaitFor([&] { return QToolTip::isVisible() && QToolTip::text() == control->toolTip(); }, 3000))
        move.text += " (tip shown)";
    QCursor::setPos(form.mapToGlobal(QPoint(2, form.height() - 2)));
    if (!QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 3000))
        move.fault = "the tip stayed 3 s after the pointer left " + control->objectName().toStdString();
    return move;
}

}  // namespace monkey
