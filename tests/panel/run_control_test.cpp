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

class RunControl : public GameTest {
    Q_OBJECT

    QString Day() const { return form->Day->text(); }
    const run::DayTimer& Timer() const { return form->Run().Timer(); }
    plant::PlantState& State() const { return RunControlPeer(form->Run()).State(); }

    // Single Step, then wait until the tick itself has stopped the timer.
    void StepOneDay()
    {
        Choose(Qt::Key_S);
        QVERIFY(Timer().Enabled());
        QTRY_VERIFY_WITH_TIMEOUT(!Timer().Enabled(), 2000);
    }

    void DismissAbout()
    {
        QTest::mouseClick(form->BitBtn1, Qt::LeftButton);
        QVERIFY(!form->memAbout->isVisible());
    }

    // Rods full in, both pumps off: the reactor overheats and loop 1 runs dry.
    void PlayUntilWrecked()
    {
        DismissAbout();
        Choose(Qt::Key_P);
        driver::FocusOn(form->Rods);
        Press(Qt::Key_Home);
        for (int day = 0; day < 40 && !form->memDied->isVisible(); ++day)
            form->Run().Timer1Timer();
        QVERIFY(form->memDied->isVisible());
    }

private slots:
    void theAboutOkButtonStartsTheDaysAt800Milliseconds()
    {
        DismissAbout();
        QVERIFY(!form->BitBtn1->isVisible());
        QVERIFY(Timer().Enabled());
        QCOMPARE(Timer().Interval(), 800);
        QCOMPARE(Day(), QStringLiteral("1"));
    }

    void enterAtStartUpPressesTheAboutOkButton()
    {
        QCOMPARE(QApplication::focusWidget(), form->Pump1);
        Press(Qt::Key_Return);
        QVERIFY(!form->memAbout->isVisible());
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
            QCOMPARE(Timer().Interval(), 1);
        }
        // The timer is off: no further day comes by itself.
        QTest::qWait(30);
        QCOMPARE(Day(), QStringLiteral("4"));
    }

    void resumeAfterSteppingRunsAt800AgainWithSteppingOff()
    {
        DismissAbout();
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
        QVERIFY(form->memAbout->isVisible());
        QVERIFY(form->BitBtn1->isVisible());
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
        DismissAbout();
        QVERIFY(Timer().Enabled());
    }

    void aboutStopsARunningPlant()
    {
        DismissAbout();
        Choose(Qt::Key_A);
        QVERIFY(!Timer().Enabled());
        QVERIFY(form->memAbout->isVisible());
    }

    void resumeBehindTheAboutTextRunsTheDaysThere()
    {
        Choose(Qt::Key_R);
        QVERIFY(Timer().Enabled());
        QVERIFY(form->memAbout->isVisible());
    }

    void newWhileRunningShowsDayOneAtOnceAndTheRestAtTheNextDay()
    {
        DismissAbout();
        driver::FocusOn(form->Rods);
        Press(Qt::Key_Home);
        for (int day = 0; day < 6; ++day)
            form->Run().Timer1Timer();
        QVERIFY(form->TxtWrnA->isVisible());
        const QString hot = form->TtureA->text();
        Choose(Qt::Key_N);
        QCOMPARE(Day(), QStringLiteral("1"));
        QVERIFY(Timer().Enabled());
        // The rest of the board waits for the next day.
        QCOMPARE(form->TtureA->text(), hot);
        QVERIFY(form->TxtWrnA->isVisible());
        QCOMPARE(form->Rods->value(), 100);
        form->Run().Timer1Timer();
        QCOMPARE(Day(), QStringLiteral("2"));
        QCOMPARE(form->TtureA->text(), QStringLiteral("15"));
        QVERIFY(!form->TxtWrnA->isVisible());
    }

    void newWhilePausedStaysPaused()
    {
        DismissAbout();
        Choose(Qt::Key_P);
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
        QCOMPARE(form->ResL1->text(), QStringLiteral("0"));
        QCOMPARE(form->ResL2->text(), QStringLiteral("20"));
        QCOMPARE(form->memDied->geometry(), QRect(24, 272, 473, 129));
        QVERIFY(form->BitBtnDied->isVisible());
        QVERIFY(!Timer().Enabled());

        QTest::mouseClick(form->BitBtnDied, Qt::LeftButton);
        QVERIFY(!form->memDied->isVisible());
        QVERIFY(!form->BitBtnDied->isVisible());
        QVERIFY(Timer().Enabled());
        QCOMPARE(State().Reserve1, 200);
        QCOMPARE(form->Rods->value(), 100);
        QCOMPARE(Day(), QStringLiteral("24"));
        form->Run().Timer1Timer();
        QCOMPARE(Day(), QStringLiteral("2"));
        QCOMPARE(form->ResL1->text(), QStringLiteral("20"));
    }

    void aWreckAfterSteppingRestartsAtTheSteppingInterval()
    {
        DismissAbout();
        StepOneDay();
        State().Reserve1 = 0;
        StepOneDay();
        QVERIFY(form->memDied->isVisible());
        QTest::mouseClick(form->BitBtnDied, Qt::LeftButton);
        QVERIFY(Timer().Enabled());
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
        QTRY_VERIFY_WITH_TIMEOUT(!Timer().Enabled(), 3000);
        QCOMPARE(Day(), QStringLiteral("25"));
        QVERIFY(form->memDied->isVisible());
        QVERIFY(form->BitBtnDied->isVisible());
        QCOMPARE(State().Reserve1, 0);
    }

    void theMilestoneMessageComesWithTheTimerOffAndOneMoreDayFollows()
    {
        DismissAbout();
        Choose(Qt::Key_P);
        State().DayNo = 149;
        Choose(Qt::Key_S);
        QTRY_COMPARE_WITH_TIMEOUT(Day(), QStringLiteral("151"), 2000);
        QVERIFY(!Timer().Enabled());
        QCOMPARE(catcher->messages.size(), 1);
        const MessageCatcher::Shown& shown = catcher->messages.first();
        QCOMPARE(shown.text,
                 QStringLiteral("Well done... still running after 150 days. You may want to try to shut down."));
        QVERIFY(!shown.clockRunning);
        catcher->messages.clear();
    }

    void theShutDownMessageComesOnceWithTheTimerOff()
    {
        DismissAbout();
        Choose(Qt::Key_P);
        driver::FocusOn(form->Pump1);
        PressTimes(Qt::Key_Up, 10);
        form->Run().Timer1Timer();
        QVERIFY(catcher->messages.isEmpty());
        Press(Qt::Key_End);
        QCOMPARE(form->P1V->text(), QStringLiteral("0"));
        form->Run().Timer1Timer();
        QCOMPARE(catcher->Texts(), QStringList({"Well done... shut down."}));
        QVERIFY(!catcher->messages.first().clockRunning);
        // The box turns the timer back on, even after a pause.
        QVERIFY(Timer().Enabled());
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
        const auto click = [this](QAction* item) {
            QTest::mouseClick(form->MainMenu1, Qt::LeftButton, {}, form->MainMenu1->actionGeometry(item).center());
        };
        click(form->Resume);
        QVERIFY(Timer().Enabled());
        click(form->Pause1);
        QVERIFY(!Timer().Enabled());
        click(form->SingleStep1);
        QTRY_VERIFY_WITH_TIMEOUT(!Timer().Enabled(), 2000);
        QCOMPARE(Day(), QStringLiteral("2"));
        click(form->mNew);
        QCOMPARE(Day(), QStringLiteral("1"));
        DismissAbout();
        click(form->mAbout);
        QVERIFY(form->memAbout->isVisible());
        click(form->Quit1);
        QVERIFY(!form->isVisible());
    }
};

KELVARA_TEST_MAIN(RunControl)
#include "run_control_test.moc"
