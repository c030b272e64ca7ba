// SPDX-License-Identifier: MIT
// The layer between the game and Qt: the day timer's Enabled and Interval,
// the message box, exceptions shown instead of ending the program, the
// board's colours where the desktop gives none, labels that grow with their
// text, and repaints held to one a frame.
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QScreen>
#include <QStyleFactory>
#include <QtTest>

#include <memory>
#include <stdexcept>

#include "kit/auto_size_label.h"
#include "kit/board_palette.h"
#include "kit/exception_message.h"
#include "kit/frame_pacer.h"
#include "kit/qt_clock.h"
#include "kit/show_message.h"
#include "run/day_timer.h"
#include "schemes.h"
#include "support/run_control_peer.h"
#include "window_driver/find_control.h"
#include "window_driver/game_driver.h"
#include "window_driver/message_catcher.h"
#include "window_driver/test_main.h"

// The text of a label each time it is painted.
class PaintedTexts : public QObject {
public:
    explicit PaintedTexts(QLabel& label) : label_(label) { label.installEventFilter(this); }

    QStringList texts;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            texts << label_.text();
        return false;
    }

private:
    QLabel& label_;
};

class Platform : public QObject {
    Q_OBJECT

private slots:
    // The Qt clock under the day timer's rules: read off the QTimer itself,
    // the wait left and the timer's id show whether a call restarted it.
    void onlyANewIntervalRestartsARunningQtClock()
    {
        QtClock clock;
        run::DayTimer timer(clock, 60000);
        const QTimer& qtTimer = clock.Timer();
        QVERIFY(qtTimer.isActive());
        const int id = qtTimer.timerId();
        QTest::qWait(50);
        const int left = qtTimer.remainingTime();
        QVERIFY2(left < 59980, qPrintable(QString::number(left)));
        timer.SetEnabled(true);
        timer.SetInterval(60000);
        QCOMPARE(qtTimer.timerId(), id);
        QVERIFY(qtTimer.remainingTime() <= left);
        timer.SetInterval(50000);
        QCOMPARE(qtTimer.interval(), 50000);
        QVERIFY2(qtTimer.remainingTime() > 49000 && qtTimer.remainingTime() <= 50000,
                 qPrintable(QString::number(qtTimer.remainingTime())));
    }

    void aRunningQtClockFiresAndAStoppedOneNever()
    {
        QtClock clock;
        int firings = 0;
        connect(&clock, &QtClock::Fired, [&] { ++firings; });
        run::DayTimer timer(clock, 1);
        QTRY_VERIFY(firings > 0);
        timer.SetEnabled(false);
        timer.SetInterval(2);
        const int before = firings;
        QTest::qWait(30);
        QCOMPARE(firings, before);
        QVERIFY(!clock.Timer().isActive());
    }

    void aMessageIsAModalBoxWithOneOkCentredOnTheScreen()
    {
        MessageCatcher catcher;
        ShowMessage(QStringLiteral("<b>not markup</b>"));
        QCOMPARE(catcher.messages.size(), 1);
        const MessageCatcher::Shown& shown = catcher.messages.first();
        QCOMPARE(shown.title, QStringLiteral("Kelvara"));
        QCOMPARE(shown.text, QStringLiteral("<b>not markup</b>"));
        QCOMPARE(shown.format, Qt::PlainText);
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
        MessageCatcher catcher(&form->DayClock());
        QTest::mouseClick(driver::Find<OkButton>(*form, "BitBtn1"), Qt::LeftButton);
        driver::Choose(Qt::Key_P);
        // The average power divides by the day number, now 0.
        RunControlPeer(form->Run()).State().DayNo = -1;
        driver::Choose(Qt::Key_S);
        QTRY_COMPARE(catcher.Texts(), QStringList({"Division by zero"}));
        QCOMPARE(driver::Find<AutoSizeLabel>(*form, "Day")->text(), QStringLiteral("0"));
        QCOMPARE(driver::Find<AutoSizeLabel>(*form, "PwrNow")->text(), QStringLiteral("0"));
        QCOMPARE(driver::Find<AutoSizeLabel>(*form, "AvgPwr")->text(), QStringLiteral("   -"));
        QCOMPARE(driver::Find<AutoSizeLabel>(*form, "ResL1")->text(), QStringLiteral("ResL1"));
        QVERIFY(!form->Run().Timer().Enabled());
        driver::Choose(Qt::Key_S);
        QTRY_COMPARE(driver::Find<AutoSizeLabel>(*form, "Day")->text(), QStringLiteral("1"));
        QTRY_VERIFY(!form->Run().Timer().Enabled());
        QCOMPARE(driver::Find<AutoSizeLabel>(*form, "AvgPwr")->text(), QStringLiteral("0"));
        QCOMPARE(driver::Find<AutoSizeLabel>(*form, "ResL1")->text(), QStringLiteral("20"));
        QCOMPARE(catcher.messages.size(), 1);
    }

    // desktop/ installs the entry under the build's application id; under
    // Wayland the window's app id must name it.
    void theAppIdNamesTheInstalledDesktopEntry()
    {
        QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral(KELVARA_APP_ID));
    }

    // The offscreen platform gives Qt no colours; ctest runs this under the
    // Windows style as well, whose own palette is not the one Qt makes up.
    void theBoardHasItsClassicColoursWhereTheDesktopGivesNone() { QCOMPARE(QApplication::palette(), BoardPalette()); }

    void onlyTheLightPaletteQtMakesUpCountsAsNoDesktopColours_data()
    {
        QTest::addColumn<QPalette>("palette");
        QTest::addColumn<bool>("qtsOwn");
        const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
        const QPalette own = fusion->standardPalette();
        QTest::newRow("Qt's own") << own << true;
        // A desktop's palette may share Qt's face, text, base and
        // selection and differ only in a shade or a disabled text.
        QPalette shade = own;
        shade.setColor(QPalette::Dark, own.color(QPalette::Dark).darker(150));
        QTest::newRow("Qt's but for its dark shade") << shade << false;
        QPalette disabled = own;
        disabled.setColor(QPalette::Disabled, QPalette::WindowText, own.color(QPalette::WindowText));
        QTest::newRow("Qt's but for its disabled text") << disabled << false;
        for (const schemes::Named& scheme : schemes::All())
            QTest::newRow(qPrintable(scheme.name)) << scheme.palette << false;
    }

    void onlyTheLightPaletteQtMakesUpCountsAsNoDesktopColours()
    {
        QFETCH(QPalette, palette);
        QFETCH(bool, qtsOwn);
        QCOMPARE(IsQtsOwnPalette(palette), qtsOwn);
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

    void aWindowRepaintsAtMostOnceAFrameAndAlwaysShowsTheLatestText()
    {
        QWidget window;
        new FramePacer(&window);
        AutoSizeLabel label(QStringLiteral("0"), &window);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const double frameMs = 1000.0 / window.screen()->refreshRate();
        QTest::qWait(static_cast<int>(2 * frameMs));
        PaintedTexts painted(label);

        // After a quiet frame a change is painted at once.
        label.SetCaption(QStringLiteral("quiet"));
        QCoreApplication::processEvents();
        QCOMPARE(painted.texts, QStringList{QStringLiteral("quiet")});

        // A change every millisecond, as at the fastest day timer.
        QElapsedTimer clock;
        clock.start();
        for (int n = 0; clock.elapsed() < 300; ++n) {
            label.SetCaption(QString::number(n));
            QTest::qWait(1);
        }
        const double elapsedMs = static_cast<double>(clock.elapsed());
        QTRY_COMPARE(painted.texts.last(), label.text());
        QVERIFY2(painted.texts.size() <= elapsedMs / frameMs + 2, qPrintable(QString::number(painted.texts.size())));
    }
};

KELVARA_TEST_MAIN(Platform)
#include "platform_test.moc"
