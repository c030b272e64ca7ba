// SPDX-License-Identifier: MIT
// The commands and OK buttons move the plant between About, Running, Paused,
// Stepping and Wrecked, and the messages of the day come with the timer off.
#include <QtTest>

#include "game_test.h"
#include "support/run_control_peer.h"
#include "window_driver/game_driver.h"
#include "window_driver/message_catcher.h"
#include "window_driver/test_main.h"

using driver::Choose;
using driver::Press;
using driver::PressTimes;

// Plays the game through its window: keys and mouse clicks choose commands, and the tests then
// read the timer, the labels and the plant state. Days come in two ways. Calling Timer1Timer()
// directly gives an exact number of ticks without waiting, while Single Step or Resume lets the
// real timer fire and needs a QTRY wait so that the event loop can deliver the tick. The tests
// count on a window that still shows the About text on day 1, so most of them begin with
// DismissAbout().
class RunControl : public GameTest {
    Q_OBJECT

    QString Day() const { return Find<AutoSizeLabel>("Day")->text(); }
    const run::DayTimer& Timer() const { return form->Run().Timer(); }
    // Goes through the peer because the tests write to the state as well as read it: setting
    // Reserve1 or DayNo reaches a wreck or a milestone without playing up to it.
    plant::PlantState& State() const { return RunControlPeer(form->Run()).State(); }

    // Single Step, then wait until the tick itself has stopped the timer.
    void StepOneDay()
    {
        Choose(Qt::Key_S);
        // Proves that the command turned the timer on. Without this check the wait below would
        // pass at once if Single Step did nothing, since a paused timer is already off.
        QVERIFY(Timer().Enabled());
        // The 2000 ms is an upper bound, not a delay: the stepping interval is 1 ms, so the wait
        // normally ends almost at once.
        QTRY_VERIFY_WITH_TIMEOUT(!Timer().Enabled(), 2000);
    }

    // Serves the first About text and a reopened one alike. A failed QVERIFY in a helper returns
    // from the helper only; the test that called it runs on, though it is already marked as
    // failed.
    void DismissAbout()
    {
        QTest::mouseClick(Find<OkButton>("BitBtn1"), Qt::LeftButton);
        QVERIFY(!Find<Memo>("memAbout")->isVisible());
    }

    // Rods full in, both pumps off: the reactor overheats and loop 1 runs dry.
    void PlayUntilWrecked()
    {
        DismissAbout();
        // Paused so that only the direct calls below bring days, which lets the wreck test expect
        // an exact day.
        Choose(Qt::Key_P);
        driver::FocusOn(Find<ControlScrollBar>("Rods"));
        Press(Qt::Key_Home);
        // The limit of 40 ends the loop if the plant survives; the wreck is expected with the Day
        // label at 24, well inside it.
        for (int day = 0; day < 40 && !Find<Memo>("memDied")->isVisible(); ++day)
            form->Run().Timer1Timer();
        // Tells a wreck from a loop that merely ran out of passes.
        QVERIFY(Find<Memo>("memDied")->isVisible());
    }

private slots:
    void theAboutOkButtonStartsTheDaysAt800Milliseconds()
    {
        DismissAbout();
        QVERIFY(!Find<OkButton>("BitBtn1")->isVisible());
        QVERIFY(Timer().Enabled());
        QCOMPARE(Timer().Interval(), 800);
        QCOMPARE(Day(), QStringLiteral("1"));
    }

    void enterAtStartUpPressesTheAboutOkButton()
    {
        // The focus is on a scroll bar, not on the button, so Return has to reach the OK button
        // without the button holding the focus.
        QCOMPARE(QApplication::focusWidget(), Find<ControlScrollBar>("Pump1"));
        Press(Qt::Key_Return);
        QVERIFY(!Find<Memo>("memAbout")->isVisible());
        QVERIFY(Timer().Enabled());
    }

    void pauseStopsTheDaysAndResumeRunsThemAgain()
    {
        DismissAbout();
        Choose(Qt::Key_P);
        QVERIFY(!Timer().Enabled());
        Choose(Qt::Key_R);
        QVERIFY(Timer().Enabled());
        QCOMPARE(Timer().Interval(), 800);
        QVERIFY(!form->Run().SingleStepping());
    }

    void singleStepAdvancesExactlyOneDayPerCommand()
    {
        DismissAbout();
        Choose(Qt::Key_P);
        for (const char* day : {"2", "3", "4"}) {
            StepOneDay();
            QCOMPARE(Day(), QString::fromLatin1(day));
            QVERIFY(form->Run().SingleStepping());
            // With 1 ms between ticks, the 30 ms wait below would let many more days through if a
            // tick left the timer on.
            QCOMPARE(Timer().Interval(), 1);
        }
        // The timer is off: no further day comes by itself.
        QTest::qWait(30);
        QCOMPARE(Day(), QStringLiteral("4"));
    }

    void resumeAfterSteppingRunsAt800AgainWithSteppingOff()
    {
        DismissAbout();
        // Steps straight from the running plant, with no pause before it. This leaves the interval
        // at 1, so the 800 below shows that Resume sets it back.
        StepOneDay();
        Choose(Qt::Key_R);
        QVERIFY(Timer().Enabled());
        QCOMPARE(Timer().Interval(), 800);
        QVERIFY(!form->Run().SingleStepping());
    }

    void aboutOkKeepsThePlantStoppedWhileStepping()
    {
        DismissAbout();
        StepOneDay();
        Choose(Qt::Key_A);
        QVERIFY(Find<Memo>("memAbout")->isVisible());
        QVERIFY(Find<OkButton>("BitBtn1")->isVisible());
        // Unlike after a plain pause, OK must leave the timer off here, because single stepping is
        // still on. The day therefore stays at 2 through the wait.
        DismissAbout();
        QVERIFY(!Timer().Enabled());
        QTest::qWait(30);
        QCOMPARE(Day(), QStringLiteral("2"));
    }

    void aboutOkRunsThePlantAfterAPause()
    {
        DismissAbout();
        Choose(Qt::Key_P);
        Choose(Qt::Key_A);
        QVERIFY(!Timer().Enabled());
        // A plain pause does not outlast the About text: with stepping off, its OK button turns
        // the timer on.
        DismissAbout();
        QVERIFY(Timer().Enabled());
    }

    void aboutStopsARunningPlant()
    {
        DismissAbout();
        Choose(Qt::Key_A);
        QVERIFY(!Timer().Enabled());
        QVERIFY(Find<Memo>("memAbout")->isVisible());
    }

    void resumeBehindTheAboutTextRunsTheDaysThere()
    {
        Choose(Qt::Key_R);
        QVERIFY(Timer().Enabled());
        QVERIFY(Find<Memo>("memAbout")->isVisible());
    }

    void newWhileRunningShowsDayOneAtOnceAndTheRestAtTheNextDay()
    {
        DismissAbout();
        driver::FocusOn(Find<ControlScrollBar>("Rods"));
        Press(Qt::Key_Home);
        // The timer stays on, since the test is about New while running. Six direct ticks take far
        // less than one 800 ms interval, so no timer tick is expected among them.
        for (int day = 0; day < 6; ++day)
            form->Run().Timer1Timer();
        QVERIFY(Find<AutoSizeLabel>("TxtWrnA")->isVisible());
        // Kept as text to compare with later; the test needs only that New leaves it alone, not
        // what it reads.
        const QString hot = Find<AutoSizeLabel>("TtureA")->text();
        Choose(Qt::Key_N);
        QCOMPARE(Day(), QStringLiteral("1"));
        QVERIFY(Timer().Enabled());
        // The rest of the board waits for the next day.
        QCOMPARE(Find<AutoSizeLabel>("TtureA")->text(), hot);
        QVERIFY(Find<AutoSizeLabel>("TxtWrnA")->isVisible());
        QCOMPARE(Find<ControlScrollBar>("Rods")->value(), 100);
        form->Run().Timer1Timer();
        QCOMPARE(Day(), QStringLiteral("2"));
        QCOMPARE(Find<AutoSizeLabel>("TtureA")->text(), QStringLiteral("15"));
        QVERIFY(!Find<AutoSizeLabel>("TxtWrnA")->isVisible());
    }

    void newWhilePausedStaysPaused()
    {
        DismissAbout();
        Choose(Qt::Key_P);
        // Turns stepping on, so that the last check shows New clearing it while the timer stays
        // off.
        StepOneDay();
        Choose(Qt::Key_N);
        QCOMPARE(Day(), QStringLiteral("1"));
        QVERIFY(!Timer().Enabled());
        QVERIFY(!form->Run().SingleStepping());
    }

    void aWreckShowsTheNoticeAndItsOkStartsANewGame()
    {
        PlayUntilWrecked();
        QCOMPARE(Day(), QStringLiteral("24"));
        QCOMPARE(Find<AutoSizeLabel>("ResL1")->text(), QStringLiteral("0"));
        // The readouts show a tenth of the stored reserve: a fresh 200 reads "20". So loop 2 is
        // still full while loop 1 is empty.
        QCOMPARE(Find<AutoSizeLabel>("ResL2")->text(), QStringLiteral("20"));
        QCOMPARE(Find<Memo>("memDied")->geometry(), QRect(24, 272, 473, 129));
        QVERIFY(Find<OkButton>("BitBtnDied")->isVisible());
        QVERIFY(!Timer().Enabled());

        QTest::mouseClick(Find<OkButton>("BitBtnDied"), Qt::LeftButton);
        QVERIFY(!Find<Memo>("memDied")->isVisible());
        QVERIFY(!Find<OkButton>("BitBtnDied")->isVisible());
        QVERIFY(Timer().Enabled());
        QCOMPARE(State().Reserve1, 200);
        QCOMPARE(Find<ControlScrollBar>("Rods")->value(), 100);
        // The plant is already new, but the label keeps the old day until a tick redraws it. That
        // tick moves the new plant from day 1 to 2, so the label goes from 24 to 2 and does not
        // show 1. The New command differs: it shows day 1 at once.
        QCOMPARE(Day(), QStringLiteral("24"));
        form->Run().Timer1Timer();
        QCOMPARE(Day(), QStringLiteral("2"));
        QCOMPARE(Find<AutoSizeLabel>("ResL1")->text(), QStringLiteral("20"));
    }

    void aWreckAfterSteppingRestartsAtTheSteppingInterval()
    {
        DismissAbout();
        StepOneDay();
        // An empty loop 1 wrecks the plant at the next tick, which saves playing up to it and
        // keeps the stepping interval in force.
        State().Reserve1 = 0;
        StepOneDay();
        QVERIFY(Find<Memo>("memDied")->isVisible());
        QTest::mouseClick(Find<OkButton>("BitBtnDied"), Qt::LeftButton);
        QVERIFY(Timer().Enabled());
        // OK turns the timer on but does not bring back 800, so the new game's first tick is due
        // after 1 ms.
        QCOMPARE(Timer().Interval(), 1);
    }

    void aRunCommandWhileWreckedRunsExactlyOneMoreDay_data()
    {
        QTest::addColumn<int>("command");
        QTest::newRow("Resume") << int(Qt::Key_R);
        QTest::newRow("Single Step") << int(Qt::Key_S);
    }

    void aRunCommandWhileWreckedRunsExactlyOneMoreDay()
    {
        QFETCH(int, command);
        PlayUntilWrecked();
        Choose(Qt::Key(command));
        QVERIFY(Timer().Enabled());
        // The bound has to leave room for Resume, whose tick may take 800 ms to come. That tick
        // moves day 24 to 25, finds the plant still wrecked and turns the timer off again.
        QTRY_VERIFY_WITH_TIMEOUT(!Timer().Enabled(), 3000);
        QCOMPARE(Day(), QStringLiteral("25"));
        QVERIFY(Find<Memo>("memDied")->isVisible());
        QVERIFY(Find<OkButton>("BitBtnDied")->isVisible());
        QCOMPARE(State().Reserve1, 0);
    }

    void theMilestoneMessageComesWithTheTimerOffAndOneMoreDayFollows()
    {
        DismissAbout();
        Choose(Qt::Key_P);
        State().DayNo = 149;
        Choose(Qt::Key_S);
        // Waits for the day and not for the timer, because the timer is also off while the message
        // is up. The step leads from 149 to 150, where the message comes, and one more tick makes
        // it 151.
        QTRY_COMPARE_WITH_TIMEOUT(Day(), QStringLiteral("151"), 2000);
        QVERIFY(!Timer().Enabled());
        QCOMPARE(catcher->messages.size(), 1);
        const MessageCatcher::Shown& shown = catcher->messages.first();
        QCOMPARE(shown.text,
                 QStringLiteral("Well done... still running after 150 days. You may want to try to shut down."));
        // The timer's state by now says nothing about the moment of the message, so the test reads
        // the flag kept with the message.
        QVERIFY(!shown.clockRunning);
        catcher->messages.clear();
    }

    void theShutDownMessageComesOnceWithTheTimerOff()
    {
        DismissAbout();
        Choose(Qt::Key_P);
        driver::FocusOn(Find<ControlScrollBar>("Pump1"));
        // Takes pump 1 off its rest position, so that the first tick finds the plant still in use
        // and brings no message.
        PressTimes(Qt::Key_Up, 10);
        form->Run().Timer1Timer();
        QVERIFY(catcher->messages.isEmpty());
        Press(Qt::Key_End);
        QCOMPARE(Find<AutoSizeLabel>("P1V")->text(), QStringLiteral("0"));
        form->Run().Timer1Timer();
        QCOMPARE(catcher->Texts(), QStringList({"Well done... shut down."}));
        QVERIFY(!catcher->messages.first().clockRunning);
        // The box turns the timer back on, even after a pause.
        QVERIFY(Timer().Enabled());
        // Nothing has changed since the message, so this tick shows that the same shut-down is not
        // announced twice.
        form->Run().Timer1Timer();
        QCOMPARE(catcher->messages.size(), 1);
        catcher->messages.clear();
    }

    void quitClosesTheWindow()
    {
        Choose(Qt::Key_Q);
        QVERIFY(!form->isVisible());
    }

    void menuItemsClickedWithTheMouseRunTheirCommands()
    {
        // Clicks at the item's own place in the menu bar, so each item must be laid out there and
        // answer the mouse, not just its key.
        const auto click = [this](QAction* item) {
            QTest::mouseClick(Find<QMenuBar>("MainMenu1"), Qt::LeftButton, {},
                              Find<QMenuBar>("MainMenu1")->actionGeometry(item).center());
        };
        click(Find<QAction>("Resume"));
        QVERIFY(Timer().Enabled());
        click(Find<QAction>("Pause1"));
        QVERIFY(!Timer().Enabled());
        click(Find<QAction>("SingleStep1"));
        QTRY_VERIFY_WITH_TIMEOUT(!Timer().Enabled(), 2000);
        // Resume and Pause follow each other well within 800 ms, so the single step is expected to
        // bring the first new day.
        QCOMPARE(Day(), QStringLiteral("2"));
        click(Find<QAction>("mNew"));
        QCOMPARE(Day(), QStringLiteral("1"));
        // The About text has stayed up through the commands so far. It must go now, or the check
        // after the About item would pass without the item doing anything.
        DismissAbout();
        click(Find<QAction>("mAbout"));
        QVERIFY(Find<Memo>("memAbout")->isVisible());
        click(Find<QAction>("Quit1"));
        QVERIFY(!form->isVisible());
    }
};

// The class with Q_OBJECT is defined in this .cpp, so the generated .moc has to be included after
// it, as below.
KELVARA_TEST_MAIN(RunControl)
#include "run_control_test.moc"
