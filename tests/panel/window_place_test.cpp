// SPDX-License-Identifier: MIT
// Where the window opens: centred by its client size on the free area of
// its screen, wherever that screen lies, with its frame and menu kept on the
// screen. The test runs once per screen set-up (see CMakeLists.txt); the
// environment says where the window must then open.
#include <QGuiApplication>
#include <QScreen>
#include <QtTest>

#include "kit/centre_window.h"
#include "window_driver/find_control.h"
#include "window_driver/game_driver.h"
#include "window_driver/message_catcher.h"
#include "window_driver/test_main.h"

class WindowPlace : public QObject {
    Q_OBJECT

private slots:
    void theFrameGoesToTheCentreKeptOnTheScreen_data()
    {
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QSize>("client");
        QTest::addColumn<QMargins>("frame");
        QTest::addColumn<QPoint>("place");
        const QSize board(507, 419);
        const QMargins menuOnly(0, 22, 0, 0);
        const QMargins decorated(4, 30 + 22, 4, 4);
        QTest::newRow("screen at the origin") << QRect(0, 0, 1024, 768) << board << menuOnly << QPoint(259, 175);
        QTest::newRow("halves truncate") << QRect(0, 0, 1023, 767) << QSize(508, 420) << menuOnly << QPoint(257, 173);
        QTest::newRow("panel along the top") << QRect(0, 32, 1024, 736) << board << decorated << QPoint(259, 191);
        QTest::newRow("panel on the left") << QRect(48, 0, 976, 768) << board << decorated << QPoint(283, 175);
        QTest::newRow("screen right of the primary")
            << QRect(1920, 0, 1280, 1024) << board << decorated << QPoint(2307, 303);
        QTest::newRow("screen left of and above the origin")
            << QRect(-1280, -200, 1280, 1024) << board << decorated << QPoint(-893, 103);
        // The frame would run off the bottom: the window moves up.
        QTest::newRow("short screen") << QRect(0, 0, 800, 480) << board << decorated << QPoint(147, 5);
        // The frame would run off the right: the window moves left.
        QTest::newRow("narrow screen") << QRect(0, 0, 512, 600) << board << decorated << QPoint(0, 91);
        // At scale factor 2 on 1024 x 768 the screen is 512 x 384: the window
        // cannot fit, and its top edge, title bar and menu stay on the screen.
        QTest::newRow("screen too small") << QRect(0, 0, 512, 384) << board << decorated << QPoint(0, 0);
        QTest::newRow("too small, away from the origin")
            << QRect(1024, 100, 400, 300) << board << decorated << QPoint(1024, 100);
    }

    void theFrameGoesToTheCentreKeptOnTheScreen()
    {
        QFETCH(QRect, available);
        QFETCH(QSize, client);
        QFETCH(QMargins, frame);
        QFETCH(QPoint, place);
        QCOMPARE(CentredWindowPlace(available, client, frame), place);
    }

    // KELVARA_WINDOW_PLACE is "x,y" where the window must open on the
    // screens the platform was given, or "none" when there is no screen.
    void theGameOpensWhereItsScreenSaysAndShowsItsMenu()
    {
        const QByteArray expected = qgetenv("KELVARA_WINDOW_PLACE");
        QVERIFY2(!expected.isEmpty(), "KELVARA_WINDOW_PLACE is not set");
        MessageCatcher catcher;
        TKRN05f1 form;
        QCOMPARE(catcher.messages.size(), 0);
        if (expected == "none") {
            QCOMPARE(QGuiApplication::primaryScreen(), nullptr);
            QCOMPARE(form.windowTitle(), QStringLiteral("Kelvara: run a small power plant!"));
            return;
        }
        const QList<QByteArray> xy = expected.split(',');
        QCOMPARE(form.pos(), QPoint(xy.at(0).toInt(), xy.at(1).toInt()));
        const QRect free = form.screen()->availableGeometry();
        QVERIFY(free.contains(form.frameGeometry().topLeft()));
        QVERIFY(free.contains(driver::Find<QMenuBar>(form, "MainMenu1")
                                  ->mapToGlobal(driver::Find<QMenuBar>(form, "MainMenu1")->rect().center())));
    }
};

KELVARA_TEST_MAIN(WindowPlace)
#include "window_place_test.moc"
