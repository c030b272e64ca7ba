// SPDX-License-Identifier: MIT
// The game window on a real X server, played through the X server's own pointer and keys.
//
// Every input goes through xdotool, so the X server delivers it as it
// delivers a player's: tips, menus, boxes and drags make and destroy real
// windows. After each gesture the game must still run: the application was
// never told to end, and the days go on, or stay stopped where they should.
#include <QtTest>

#include <functional>

#include <QMenuBar>
#include <QMessageBox>
#include <QStyle>
#include <QToolTip>
#include <QWindow>

#include "kit/application.h"
#include "panel/KRN05u1.h"
#include "run/board_layout.h"
#include "support/run_control_peer.h"
#include "window_driver/bar_parts.h"
#include "window_driver/find_control.h"

namespace {

// A bounded wait on the real day clock: several days at its 800 ms.
constexpr int DaysBound = 6000;
constexpr int Bound = 5000;

bool Xdotool(const QStringList& arguments)
{
    // Once a row has failed, its later inputs are left out.
    if (QTest::currentTestFailed())
        return true;
    return QProcess::execute(QStringLiteral("xdotool"), arguments) == 0;
}

QString Number(int value) { return QString::number(value); }

// The whole screen into KELVARA_SCREENSHOTS/NAME.png, where that folder is given.
void Screenshot(const QString& name)
{
    const QString folder = qEnvironmentVariable("KELVARA_SCREENSHOTS");
    if (folder.isEmpty() || QTest::currentTestFailed())
        return;
    // Long enough for the window to paint what it was just told to show.
    QTest::qWait(300);
    const QString manager = qEnvironmentVariable("KELVARA_WINDOW_MANAGER", QStringLiteral("none"));
    QProcess::execute(QStringLiteral("import"),
                      {"-window", "root", QStringLiteral("%1/%2-%3.png").arg(folder, manager, name)});
}

QPoint Global(const QWidget* widget, QPoint local) { return widget->mapToGlobal(local); }

bool PointerTo(QPoint global) { return Xdotool({"mousemove", "--sync", Number(global.x()), Number(global.y())}); }

bool ClickAt(QPoint global) { return PointerTo(global) && Xdotool({"click", "1"}); }

bool Keys(const QString& keys) { return Xdotool({"key", keys}); }

// The names of what a tip must keep clear: every readout and every limit.
QStringList KeptClear()
{
    QStringList names;
    for (const char* readout : run::layout::ReadoutControls)
        names << QLatin1String(readout);
    for (const run::layout::Control& control : run::layout::Controls)
        if (control.look == run::layout::Look::Limit)
            names << QLatin1String(control.name);
    return names;
}

const QWidget* ShownTip()
{
    for (const QWidget* widget : QApplication::topLevelWidgets())
        if (widget->inherits("QTipLabel") && widget->isVisible())
            return widget;
    return nullptr;
}

}  // namespace

class PointerPlay : public QObject {
    Q_OBJECT

    std::unique_ptr<TKRN05f1> form;

    // The window's control of that name.
    template <typename Control = QWidget>
    Control* Find(const char* name) const
    {
        return driver::Find<Control>(*form, name);
    }

    bool windowManager = false;
    // Set once the application was told to end, with the status it was given.
    std::optional<int> ended;
    // The message boxes closed so far, by their text, and how to close the next.
    QStringList boxesClosed;
    bool closeBoxByEnter = false;
    QTimer boxWatch;

    static Application* App() { return static_cast<Application*>(QCoreApplication::instance()); }

    QString Seen() const
    {
        const QWidget* focus = QApplication::focusWidget();
        const QWidget* modal = QApplication::activeModalWidget();
        return QStringLiteral("day %1, timer %2, About %3, wreck notice %4, focus %5, active %6, box %7, tip '%8'")
            .arg(form->Run().State().DayNo)
            .arg(form->Run().Timer().Enabled() ? "on" : "off")
            .arg(Find<Memo>("memAbout")->isVisible() ? "up" : "down")
            .arg(Find<Memo>("memDied")->isVisible() ? "up" : "down")
            .arg(focus ? focus->objectName() : QStringLiteral("none"))
            .arg(QApplication::activeWindow() == form.get() ? QStringLiteral("game")
                 : QApplication::activeWindow() != nullptr  ? QApplication::activeWindow()->objectName()
                                                            : QStringLiteral("none"))
            .arg(modal ? qobject_cast<const QMessageBox*>(modal) ? static_cast<const QMessageBox*>(modal)->text()
                                                                 : modal->objectName()
                       : QStringLiteral("none"))
            .arg(QToolTip::isVisible() ? QToolTip::text() : QString());
    }

    // Runs the event loop until done() holds, for up to bound milliseconds;
    // false when the bound passed or the application was told to end. A
    // message box's own loop may run inside this one.
    bool Await(const std::function<bool()>& done, int bound = Bound)
    {
        if (ended || QTest::currentTestFailed())
            return false;
        QEventLoop loop;
        QTimer poll;
        connect(&poll, &QTimer::timeout, &loop, [&] {
            if (done())
                loop.exit(0);
        });
        poll.start(10);
        QTimer::singleShot(bound, &loop, [&] { loop.exit(-2); });
        // QCoreApplication::exit ends every running loop with its status, and
        // any later one at once with -1.
        const int status = loop.exec();
        if (status != 0 && status != -2)
            ended = status;
        return status == 0 && done();
    }

    // Fails the test with what was awaited and what was seen instead.
    // A gesture's first failure is the row's: what follows would only say the same.
    void Expect(const char* what, const std::function<bool()>& done, int bound = Bound)
    {
        if (QTest::currentTestFailed())
            return;
        if (!Await(done, bound))
            QFAIL(qPrintable(QStringLiteral("%1: %2 (saw %3)")
                                 .arg(QLatin1String(what),
                                      ended ? QStringLiteral("the game was told to end with status %1").arg(*ended)
                                            : QStringLiteral("not within %1 ms").arg(bound),
                                      Seen())));
    }

    // The game still runs after a gesture, and its days go on.
    void DaysGoOn(const char* after)
    {
        const std::int32_t day = form->Run().State().DayNo;
        Expect(after, [&] { return form->isVisible() && form->Run().Timer().Enabled(); });
        Expect(
            after, [&] { return form->Run().State().DayNo > day; }, DaysBound);
    }

    // The game still runs with its days stopped: the timer is off, and a
    // spell longer than a day brings none.
    void DaysStayStopped(const char* after)
    {
        const std::int32_t day = form->Run().State().DayNo;
        Expect(after, [&] { return form->isVisible() && !form->Run().Timer().Enabled(); });
        QVERIFY2(!Await([] { return false; }, 1000) && !ended, qPrintable(Seen()));
        QVERIFY2(form->Run().State().DayNo == day, qPrintable(QStringLiteral("%1: %2").arg(after, Seen())));
    }

    // Closes a message box as the player does, by a click on its OK button
    // or by Enter once it has the keyboard. It runs inside the box's own loop.
    void WatchBoxes()
    {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible() || box->property("closing").toBool() || !box->isActiveWindow())
            return;
        box->setProperty("closing", true);
        boxesClosed << box->text();
        Screenshot(QStringLiteral("box-%1-%2").arg(boxesClosed.size()).arg(closeBoxByEnter ? "enter" : "click"));
        QAbstractButton* ok = box->button(QMessageBox::Ok);
        if (closeBoxByEnter)
            Keys(QStringLiteral("Return"));
        else
            ClickAt(Global(ok, ok->rect().center()));
    }

    void CloseAbout(bool byEnter)
    {
        Expect("the About text shows",
               [&] { return Find<OkButton>("BitBtn1")->isVisible() && form->isActiveWindow(); });
        Screenshot(QStringLiteral("about"));
        if (byEnter)
            QVERIFY(Keys(QStringLiteral("Return")));
        else
            QVERIFY(ClickAt(Global(Find<OkButton>("BitBtn1"), Find<OkButton>("BitBtn1")->rect().center())));
        Expect("the About text closes", [&] { return !Find<Memo>("memAbout")->isVisible(); });
    }

    QPoint MenuPoint(QAction* action) const
    {
        return Global(Find<QMenuBar>("MainMenu1"), Find<QMenuBar>("MainMenu1")->actionGeometry(action).center());
    }

    void Choose(QAction* action, char letter, bool byKey)
    {
        QVERIFY(byKey ? Keys(QStringLiteral("alt+%1").arg(QChar(letter))) : ClickAt(MenuPoint(action)));
    }

    // A spot of the board where no control is.
    QPoint Clear() const { return Global(Find("Board"), QPoint(8, TKRN05f1::ClientHeight - 8)); }

    void RestOnEveryTip()
    {
        const QStringList clear = KeptClear();
        QList<QWidget*> tipped;
        for (const char* name : run::layout::ReadoutControls)
            tipped << Find("Board")->findChild<QWidget*>(QLatin1String(name));
        for (QScrollBar* bar :
             {Find<ControlScrollBar>("Pump1"), Find<ControlScrollBar>("Pump2"), Find<ControlScrollBar>("Rods")})
            tipped << bar;
        for (QWidget* control : tipped) {
            QVERIFY(PointerTo(Clear()));
            Expect("the tip goes once the pointer is off", [] { return !QToolTip::isVisible(); });
            QVERIFY(PointerTo(Global(control, control->rect().center())));
            Expect(qPrintable(control->objectName() + QStringLiteral("'s tip shows")),
                   [&] { return QToolTip::isVisible() && QToolTip::text() == control->toolTip() && ShownTip(); });
            const QRect tip = ShownTip()->frameGeometry();
            Screenshot(QStringLiteral("tip-") + control->objectName());
            for (const QString& name : clear) {
                const auto* covered = Find("Board")->findChild<QWidget*>(name);
                const QRect area(Global(covered->parentWidget(), covered->pos()), covered->size());
                QVERIFY2(!tip.intersects(area), qPrintable(control->objectName() + QStringLiteral("'s tip covers ") +
                                                           name + QStringLiteral(" (%1)").arg(covered->objectName())));
            }
        }
        QVERIFY(PointerTo(Clear()));
        Expect("the last tip goes once the pointer is off", [] { return !QToolTip::isVisible(); });
        DaysGoOn("after the tips");
    }

    void EveryMenuItem(bool byKey)
    {
        const std::int32_t day = form->Run().State().DayNo;
        Choose(Find<QAction>("Pause1"), 'p', byKey);
        DaysStayStopped("Pause");
        Choose(Find<QAction>("Resume"), 'r', byKey);
        DaysGoOn("Resume");
        Choose(Find<QAction>("SingleStep1"), 's', byKey);
        const std::int32_t stepped = form->Run().State().DayNo;
        Expect("Single Step runs a day and stops", [&] { return !form->Run().Timer().Enabled(); });
        QVERIFY2(form->Run().State().DayNo <= stepped + 1, qPrintable(Seen()));
        DaysStayStopped("Single Step");
        Choose(Find<QAction>("mNew"), 'n', byKey);
        Expect("New starts again at day 1", [&] { return form->Run().State().DayNo < day + 2; });
        Choose(Find<QAction>("Resume"), 'r', byKey);
        DaysGoOn("New");
        Choose(Find<QAction>("mAbout"), 'a', byKey);
        Expect("About shows its text", [&] { return Find<Memo>("memAbout")->isVisible(); });
        DaysStayStopped("About");
        CloseAbout(byKey);
        DaysGoOn("About closed");
    }

    // A day by Single Step that brings up a message box, which the player
    // closes; the game then goes on with Resume.
    void StepIntoBox(const char* what)
    {
        const qsizetype closed = boxesClosed.size();
        QVERIFY(Keys(QStringLiteral("alt+s")));
        Expect(what, [&] { return boxesClosed.size() > closed && !QApplication::activeModalWidget(); });
        Expect("the window has the keyboard again", [&] { return form->isActiveWindow(); });
        QVERIFY(Keys(QStringLiteral("alt+r")));
        DaysGoOn(what);
    }

    void EveryBox(bool byEnter)
    {
        closeBoxByEnter = byEnter;
        QVERIFY(Keys(QStringLiteral("alt+a")));
        CloseAbout(byEnter);
        DaysGoOn("About closed");

        RunControlPeer(form->Run()).State().DayNo = 149;
        StepIntoBox("the milestone at day 150 is shown and closed");
        QVERIFY2(boxesClosed.last().contains(QLatin1String("150 days")), qPrintable(boxesClosed.last()));

        QVERIFY(Keys(QStringLiteral("alt+p")));
        DaysStayStopped("Pause");
        for (QScrollBar* bar :
             {Find<ControlScrollBar>("Pump1"), Find<ControlScrollBar>("Pump2"), Find<ControlScrollBar>("Rods")})
            bar->setValue(bar->maximum());
        plant::PlantState& s = RunControlPeer(form->Run()).State();
        s.WasRunning = true;
        s.TempA = s.TempB1 = s.TempB2 = s.TempC = s.TempD = 20;
        StepIntoBox("the shut-down is shown and closed");
        QCOMPARE(boxesClosed.last(), QStringLiteral("Well done... shut down."));

        QVERIFY(Keys(QStringLiteral("alt+p")));
        DaysStayStopped("Pause");
        RunControlPeer(form->Run()).State().Reserve1 = 0;
        QVERIFY(Keys(QStringLiteral("alt+s")));
        Expect("the wreck notice shows", [&] { return Find<OkButton>("BitBtnDied")->isVisible(); });
        Screenshot(QStringLiteral("wreck-notice"));
        DaysStayStopped("the wreck");
        if (byEnter) {
            // Tab reaches the notice's OK button, which Enter then presses.
            for (int i = 0; i < 6 && QApplication::focusWidget() != Find<OkButton>("BitBtnDied"); ++i) {
                QVERIFY(Keys(QStringLiteral("Tab")));
                QTest::qWait(50);
            }
            QVERIFY2(QApplication::focusWidget() == Find<OkButton>("BitBtnDied"), qPrintable(Seen()));
            QVERIFY(Keys(QStringLiteral("Return")));
        } else {
            QVERIFY(ClickAt(Global(Find<OkButton>("BitBtnDied"), Find<OkButton>("BitBtnDied")->rect().center())));
        }
        Expect("the wreck notice closes on a new game",
               [&] { return !Find<Memo>("memDied")->isVisible() && form->Run().State().Reserve1 > 0; });
        DaysGoOn("the wreck notice closed");
    }

    void EveryPartOfEveryBar()
    {
        struct Gesture {
            const char* name;
            QStyle::SubControl part;
            int sign;  // which way the value goes: -1 up, +1 down, 0 either
        };
        const Gesture gestures[] = {
            {"up arrow", QStyle::SC_ScrollBarSubLine, -1},    {"down arrow", QStyle::SC_ScrollBarAddLine, 1},
            {"track above", QStyle::SC_ScrollBarSubPage, -1}, {"track below", QStyle::SC_ScrollBarAddPage, 1},
            {"thumb", QStyle::SC_ScrollBarSlider, 0},
        };
        for (QScrollBar* bar :
             {Find<ControlScrollBar>("Pump1"), Find<ControlScrollBar>("Pump2"), Find<ControlScrollBar>("Rods")}) {
            for (const Gesture& gesture : gestures) {
                bar->setValue(50);
                QVERIFY(ClickAt(Global(bar, BarPart(bar, gesture.part).center())));
                const QString what = bar->objectName() + QStringLiteral(" clicked on its ") + gesture.name;
                if (gesture.sign != 0)
                    Expect(qPrintable(what), [&] { return (bar->value() - 50) * gesture.sign > 0; });
                else
                    QVERIFY2(Await([] { return false; }, 300) || !ended, qPrintable(what));
            }
            bar->setValue(50);
            const QPoint thumb = Global(bar, BarPart(bar, QStyle::SC_ScrollBarSlider).center());
            QVERIFY(PointerTo(thumb));
            QVERIFY(Xdotool({"mousedown", "1"}));
            for (const int by : {10, 25, 40})
                QVERIFY(PointerTo(thumb + QPoint(0, by)));
            QVERIFY(Xdotool({"mouseup", "1"}));
            Expect(qPrintable(bar->objectName() + QStringLiteral("'s thumb dragged down")),
                   [&] { return bar->value() > 70; });
            for (const auto& [button, sign] : {std::pair{"4", -1}, std::pair{"5", 1}}) {
                const int before = bar->value();
                QVERIFY(PointerTo(Global(bar, bar->rect().center())));
                QVERIFY(Xdotool({"click", button}));
                Expect(qPrintable(bar->objectName() + QStringLiteral(" under the wheel")),
                       [&] { return (bar->value() - before) * sign > 0; });
            }
        }
        DaysGoOn("the bars");
    }

    void WhatTheDesktopDoes()
    {
        const QString id = Number(static_cast<int>(form->winId()));
        QVERIFY(Xdotool({"windowminimize", "--sync", id}));
        Expect("the window is minimised", [&] { return form->windowHandle()->visibility() == QWindow::Minimized; });
        DaysGoOn("minimised");
        QVERIFY(Xdotool({"windowactivate", "--sync", id}));
        Expect("the window is back", [&] { return form->isActiveWindow() && !form->isMinimized(); });
        DaysGoOn("restored");

        const QPoint was = form->pos();
        QVERIFY(Xdotool({"windowmove", "--sync", id, Number(was.x() + 60), Number(was.y() + 40)}));
        Expect("the window moved", [&] { return form->pos() != was; });
        DaysGoOn("moved");

        QWidget other;
        other.setObjectName(QStringLiteral("another window"));
        other.setWindowTitle(other.objectName());
        other.resize(200, 100);
        other.move(0, 0);
        other.show();
        QVERIFY(Xdotool({"windowactivate", "--sync", Number(static_cast<int>(other.winId()))}));
        Expect("another window has the keyboard", [&] { return other.isActiveWindow(); });
        DaysGoOn("the focus went to another window");
        QVERIFY(ClickAt(Clear()));
        Expect("the window has the keyboard again", [&] { return form->isActiveWindow(); });
        DaysGoOn("the focus came back");
    }

private slots:
    void initTestCase()
    {
        windowManager = qEnvironmentVariableIsSet("KELVARA_WINDOW_MANAGER");
        connect(&boxWatch, &QTimer::timeout, this, &PointerPlay::WatchBoxes);
        boxWatch.start(20);
    }

    void init()
    {
        ended.reset();
        boxesClosed.clear();
        form = std::make_unique<TKRN05f1>();
        App()->EndWhenDestroyed(*form);
        form->show();
        Expect("the window shows", [&] { return form->windowHandle() && form->windowHandle()->isExposed(); });
        // With no window manager nothing hands out the keyboard: the player's
        // session (or xdotool, here) gives it to the window.
        if (!windowManager)
            QVERIFY(Xdotool({"windowfocus", "--sync", Number(static_cast<int>(form->winId()))}));
        Expect("the window opens with the keyboard", [&] { return form->isActiveWindow(); });
    }

    void cleanup() { form.reset(); }

    void theGameRunsOnThroughEveryGesture_data()
    {
        QTest::addColumn<QString>("gestures");
        QTest::addColumn<bool>("quitByKey");
        QTest::newRow("rest on every tip") << "tips" << true;
        QTest::newRow("every menu item by click") << "menu clicks" << false;
        QTest::newRow("every menu item by Alt and its letter") << "menu keys" << true;
        QTest::newRow("every box closed by click") << "box clicks" << false;
        QTest::newRow("every box closed by Enter") << "box keys" << true;
        QTest::newRow("every part of every bar") << "bars" << false;
        QTest::newRow("what the desktop does") << "desktop" << true;
    }

    void theGameRunsOnThroughEveryGesture()
    {
        QFETCH(QString, gestures);
        QFETCH(bool, quitByKey);
        if (gestures == QLatin1String("desktop") && !windowManager)
            QSKIP("minimising, moving and the focus between windows need a window manager");
        CloseAbout(false);
        DaysGoOn("the About text closed");
        if (gestures == QLatin1String("tips"))
            RestOnEveryTip();
        else if (gestures.startsWith(QLatin1String("menu")))
            EveryMenuItem(gestures.endsWith(QLatin1String("keys")));
        else if (gestures.startsWith(QLatin1String("box")))
            EveryBox(gestures.endsWith(QLatin1String("keys")));
        else if (gestures == QLatin1String("bars"))
            EveryPartOfEveryBar();
        else
            WhatTheDesktopDoes();
        if (QTest::currentTestFailed())
            return;
        Choose(Find<QAction>("Quit1"), 'q', quitByKey);
        Expect("Quit closes the window", [&] { return !form->isVisible(); });
        QVERIFY2(!Await([] { return false; }, 300) && !ended, "the game was told to end with an error status");
    }
};

int main(int argc, char** argv)
{
    Application application(argc, argv);
    PointerPlay test;
    return QTest::qExec(&test, argc, argv);
}

#include "pointer_play_test.moc"
