// The layer between the game and Qt: the day timer's Enabled and Interval,
// the message box, exceptions shown instead of ending the program, and
// labels that grow with their text.
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QScreen>
#include <QtTest>

#include <stdexcept>

#include "auto_size_label.h"
#include "day_timer.h"
#include "exception_message.h"
#include "game_driver.h"
#include "message_catcher.h"
#include "show_message.h"
#include "test_main.h"

class Platform : public QObject {
    Q_OBJECT

    // Milliseconds from the call to the timer's next firing.
    static qint64 MillisecondsToNextFiring(DayTimer& timer, const std::function<void()>& call)
    {
        QElapsedTimer clock;
        qint64 fired = -1;
        const auto connection = connect(&timer, &DayTimer::OnTimer, [&] {
            if (fired < 0)
                fired = clock.elapsed();
        });
        clock.start();
        call();
        if (!QTest::qWaitFor([&] { return fired >= 0; }, 5000))
            return -1;
        disconnect(connection);
        return fired;
    }

private slots:
    void enablingARunningTimerKeepsItsWait()
    {
        DayTimer timer(1000, nullptr);
        timer.SetEnabled(true);
        QTest::qWait(500);
        // A restart would put the next firing 1000 ms after this call.
        const qint64 wait = MillisecondsToNextFiring(timer, [&] { timer.SetEnabled(true); });
        QVERIFY2(wait >= 0 && wait < 900, qPrintable(QString::number(wait)));
    }

    void settingTheSameIntervalKeepsTheWait()
    {
        DayTimer timer(1000, nullptr);
        timer.SetEnabled(true);
        QTest::qWait(500);
        const qint64 wait = MillisecondsToNextFiring(timer, [&] { timer.SetInterval(1000); });
        QVERIFY2(wait >= 0 && wait < 900, qPrintable(QString::number(wait)));
    }

    void aNewIntervalTakesEffectAtOnce()
    {
        DayTimer timer(60000, nullptr);
        timer.SetEnabled(true);
        const qint64 wait = MillisecondsToNextFiring(timer, [&] { timer.SetInterval(1); });
        QVERIFY(wait >= 0 && wait < 4000);
        QVERIFY(timer.Enabled());
        QCOMPARE(timer.Interval(), 1);
    }

    void aDisabledTimerNeverFiresAndANewIntervalLeavesItOff()
    {
        DayTimer timer(1, nullptr);
        int firings = 0;
        connect(&timer, &DayTimer::OnTimer, [&] { ++firings; });
        timer.SetEnabled(true);
        QTRY_VERIFY(firings > 0);
        timer.SetEnabled(false);
        timer.SetInterval(2);
        const int before = firings;
        QTest::qWait(30);
        QCOMPARE(firings, before);
        QVERIFY(!timer.Enabled());
    }

    void aMessageIsAModalBoxWithOneOkCentredOnTheScreen()
    {
        MessageCatcher catcher;
        ShowMessage(QStringLiteral("<b>not markup</b>"));
        QCOMPARE(catcher.messages.size(), 1);
        const MessageCatcher::Shown& shown = catcher.messages.first();
        QCOMPARE(shown.title, QStringLiteral("Kelvara"));
        QCOMPARE(shown.text, QStringLiteral("<b>not markup</b>"));
        QCOMPARE(shown.buttons, 1);
        QVERIFY2(shown.offCentre.manhattanLength() <= 2,
                 qPrintable(QStringLiteral("%1,%2").arg(shown.offCentre.x()).arg(shown.offCentre.y())));
    }

    // A day can show the shut-down and the milestone box one after the other;
    // the second opens before the first has handed the keyboard back.
    void theKeyboardComesBackToTheWindowAfterTwoBoxesInARow()
    {
        QWidget window;
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        MessageCatcher catcher;
        ShowMessage(QStringLiteral("first"));
        ShowMessage(QStringLiteral("second"));
        QCOMPARE(catcher.Texts(), QStringList({QStringLiteral("first"), QStringLiteral("second")}));
        QTRY_COMPARE(QApplication::activeWindow(), &window);
    }

    void anExceptionSkipsTheRestOfTheHandlerAndIsShown_data()
    {
        QTest::addColumn<bool>("throws");
        QTest::newRow("throws") << true;
        QTest::newRow("returns") << false;
    }

    void anExceptionSkipsTheRestOfTheHandlerAndIsShown()
    {
        QFETCH(bool, throws);
        MessageCatcher catcher;
        bool finished = false;
        RunShowingException([&] {
            if (throws)
                throw std::range_error("Range check error");
            finished = true;
        });
        QCOMPARE(finished, !throws);
        QCOMPARE(catcher.Texts(), throws ? QStringList({"Range check error"}) : QStringList());
    }

    void anExceptionFromAnEventHandlerIsShownAndTheProgramGoesOn()
    {
        MessageCatcher catcher;
        bool later = false;
        QTimer::singleShot(0, [] { throw std::runtime_error("out of range"); });
        QTimer::singleShot(5, [&] { later = true; });
        QTRY_VERIFY(later);
        QCOMPARE(catcher.Texts(), QStringList({"out of range"}));
    }

    void anExceptionInTheDayIsShownAndTheNextDayRuns()
    {
        auto form = driver::StartGame();
        MessageCatcher catcher(form->Timer1);
        QTest::mouseClick(form->BitBtn1, Qt::LeftButton);
        driver::Choose(Qt::Key_P);
        // The average power divides by the day number, now 0.
        form->Plant().state.DayNo = -1;
        driver::Choose(Qt::Key_S);
        QTRY_COMPARE(catcher.Texts(), QStringList({"Division by zero"}));
        QCOMPARE(form->Day->text(), QStringLiteral("0"));
        QCOMPARE(form->PwrNow->text(), QStringLiteral("0"));
        QCOMPARE(form->AvgPwr->text(), QStringLiteral("   -"));
        QCOMPARE(form->ResL1->text(), QStringLiteral("ResL1"));
        QVERIFY(!form->Timer1->Enabled());
        driver::Choose(Qt::Key_S);
        QTRY_COMPARE(form->Day->text(), QStringLiteral("1"));
        QTRY_VERIFY(!form->Timer1->Enabled());
        QCOMPARE(form->AvgPwr->text(), QStringLiteral("0"));
        QCOMPARE(form->ResL1->text(), QStringLiteral("20"));
        QCOMPARE(catcher.messages.size(), 1);
    }

    // desktop/ installs the entry as org.kelvara.Kelvara.desktop; under
    // Wayland the window's app id must name it.
    void theAppIdNamesTheInstalledDesktopEntry()
    {
        QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral("org.kelvara.Kelvara"));
    }

    void aLabelGrowsWithItsTextAndKeepsItsCorner()
    {
        QWidget parent;
        AutoSizeLabel label(QStringLiteral("1"), &parent);
        label.move(64, 48);
        const int narrow = label.width();
        const QString wide = QStringLiteral("-2147483648");
        label.SetCaption(wide);
        QCOMPARE(label.pos(), QPoint(64, 48));
        QVERIFY(label.width() > narrow);
        QVERIFY(label.width() >= label.fontMetrics().horizontalAdvance(wide));
        label.SetCaption(QStringLiteral("7"));
        QCOMPARE(label.width(), narrow);
    }
};

KELVARA_TEST_MAIN(Platform)
#include "platform_test.moc"
