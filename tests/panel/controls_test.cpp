// SPDX-License-Identifier: MIT
// The player's controls: the pump readouts follow their bars in the right
// colour, the bars answer the keyboard, and Enter and Tab reach the OK buttons.
#include <QtTest>

#include "bar_moves.h"
#include "game_test.h"
#include "support/run_control_peer.h"
#include "window_driver/game_driver.h"
#include "window_driver/message_catcher.h"
#include "window_driver/test_main.h"

using driver::Press;

// Works the three scroll bars, the pump readouts and the two OK buttons, partly by key presses
// through the window driver and partly by direct calls on the form's run object, then reads the
// widgets back. The bars run upside down: a setting is 100 minus the bar's value, so value 100 is
// rest and value 0 is full. Time moves when a test calls Timer1Timer itself. To bring up the wreck
// notice, a test first sets Reserve1 to 0 through the peer and then ticks the timer, in that
// order.
class Controls : public GameTest {
    Q_OBJECT

    ControlScrollBar* BarNamed(const QString& name) const { return Find("Board")->findChild<ControlScrollBar*>(name); }

private slots:
    void pumpReadoutsTurnYellowFrom90Upward_data()
    {
        QTest::addColumn<QString>("pump");
        QTest::addColumn<QString>("readout");
        QTest::addColumn<int>("speed");
        QTest::addColumn<bool>("yellow");
        // Two pumps by four speeds make eight rows; 89 and 90 stand on either side of the colour
        // change.
        for (const auto& [pump, readout] : {std::pair{"Pump1", "P1V"}, std::pair{"Pump2", "P2V"}}) {
            const struct {
                int speed;
                bool yellow;
            } rows[] = {{1, false}, {89, false}, {90, true}, {100, true}};
            for (const auto& row : rows)
                QTest::addRow("%s at %d", pump, row.speed) << pump << readout << row.speed << row.yellow;
        }
    }

    void pumpReadoutsTurnYellowFrom90Upward()
    {
        QFETCH(QString, pump);
        QFETCH(QString, readout);
        QFETCH(int, speed);
        QFETCH(bool, yellow);
        ControlScrollBar* bar = BarNamed(pump);
        auto* label = Find("Board")->findChild<AutoSizeLabel*>(readout);
        // Speed 90 is bar value 10. The label is read straight after this with no event processing
        // in between, so the readout has to follow the bar at once.
        bar->setValue(100 - speed);
        QCOMPARE(label->text(), QString::number(speed));
        // Otherwise the window's own text colour.
        QCOMPARE(label->Hue(), yellow ? std::optional(run::Yellow) : std::nullopt);
    }

    void aPumpReadoutTurnsBlackAgainAt89()
    {
        driver::FocusOn(Find<ControlScrollBar>("Pump1"));
        Press(Qt::Key_Home);
        QCOMPARE(Find<AutoSizeLabel>("P1V")->Hue(), std::optional(run::Yellow));
        // Home leaves the pump at 100, two page steps of 5 bring it to 90, which is still yellow,
        // and the arrow's step of 1 crosses to 89.
        Press(Qt::Key_PageDown);
        Press(Qt::Key_PageDown);
        Press(Qt::Key_Down);
        QCOMPARE(Find<AutoSizeLabel>("P1V")->text(), QStringLiteral("89"));
        QCOMPARE(Find<AutoSizeLabel>("P1V")->Hue(), std::nullopt);
    }

    void newGameStopsTheRunningPumps()
    {
        // These values are settings of 95, 50 and 100, so pump 1's readout is in its yellow range
        // beforehand and the colour check below has something to undo.
        Find<ControlScrollBar>("Pump1")->setValue(5);
        Find<ControlScrollBar>("Pump2")->setValue(50);
        Find<ControlScrollBar>("Rods")->setValue(0);
        driver::Choose(Qt::Key_N);
        for (const ControlScrollBar* bar :
             {Find<ControlScrollBar>("Pump1"), Find<ControlScrollBar>("Pump2"), Find<ControlScrollBar>("Rods")})
            QCOMPARE(bar->value(), 100);
        QCOMPARE(Find<AutoSizeLabel>("P1V")->text(), QStringLiteral("0"));
        QCOMPARE(Find<AutoSizeLabel>("P1V")->Hue(), std::nullopt);
        QCOMPARE(Find<AutoSizeLabel>("P2V")->text(), QStringLiteral("0"));
    }

    void scrollBarsAnswerTheKeyboard_data() { bar_moves::AddRows(); }

    void scrollBarsAnswerTheKeyboard()
    {
        QFETCH(QString, bar);
        QFETCH(QList<int>, keys);
        QFETCH(int, setting);
        // Reached by Tab from the first control, as a player would.
        QCOMPARE(QApplication::focusWidget(), Find<ControlScrollBar>("Pump1"));
        // Only reaching the named bar ends the loop, so each bar in the rows must stay in the tab
        // order.
        while (QApplication::focusWidget()->objectName() != bar)
            Press(Qt::Key_Tab);
        for (const int key : keys)
            Press(Qt::Key(key));
        // Reads the position through the run object rather than the widget, so the keys must have
        // reached the game as well. For page up then arrow down, the position goes 100, 95, 96 and
        // the setting is 4.
        QCOMPARE(100 - form->Run().Position(bar_moves::Named(bar)), setting);
    }

    void theDaysReadTheBarsAsThePlayerLeftThem()
    {
        // Rods 10, both pumps 50: the reactor reads 21 on day 2.
        driver::FocusOn(Find<ControlScrollBar>("Pump1"));
        // Ten page steps of 5 give 50; the two on the rods give 10. The Tab presses between them
        // rely on the focus order Pump1, Rods, Pump2.
        for (int i = 0; i < 10; ++i)
            Press(Qt::Key_PageUp);
        Press(Qt::Key_Tab);
        Press(Qt::Key_PageUp);
        Press(Qt::Key_PageUp);
        Press(Qt::Key_Tab);
        for (int i = 0; i < 10; ++i)
            Press(Qt::Key_PageUp);
        // Checked before the tick, so that a key that went astray shows here and not as a wrong
        // temperature.
        QCOMPARE(Find<AutoSizeLabel>("P1V")->text(), QStringLiteral("50"));
        QCOMPARE(Find<AutoSizeLabel>("P2V")->text(), QStringLiteral("50"));
        form->Run().Timer1Timer();
        QCOMPARE(Find<AutoSizeLabel>("TtureA")->text(), QStringLiteral("21"));
        QCOMPARE(Find<AutoSizeLabel>("TtureB1")->text(), QStringLiteral("20"));
        // This name has a second capital T, unlike TtureB1; Qt object names are case-sensitive.
        QCOMPARE(Find<AutoSizeLabel>("TTureB2")->text(), QStringLiteral("16"));
    }

    void enterClicksTheVisibleOkButton_data()
    {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<bool>("wrecked");
        QTest::addColumn<bool>("aboutShown");
        // Held as a plain int and turned back into Qt::KeyboardModifiers in the test. An empty
        // clicked column means that no button may be clicked.
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("clicked");
        // BitBtn1 comes first when both OK buttons show; a focused button
        // takes Enter itself; a shift key keeps Enter from either.
        QTest::newRow("about, focus on a bar") << "Pump2" << false << true << 0 << "BitBtn1";
        QTest::newRow("about, focus on its memo") << "memAbout" << false << true << 0 << "BitBtn1";
        QTest::newRow("about, focus on its button") << "BitBtn1" << false << true << 0 << "BitBtn1";
        QTest::newRow("wreck, focus on a bar") << "Rods" << true << false << 0 << "BitBtnDied";
        QTest::newRow("both, focus on a bar") << "Pump1" << true << true << 0 << "BitBtn1";
        QTest::newRow("both, focus on the wreck button") << "BitBtnDied" << true << true << 0 << "BitBtnDied";
        QTest::newRow("shift held") << "Pump1" << false << true << int(Qt::ShiftModifier) << "";
        QTest::newRow("ctrl held") << "Pump1" << false << true << int(Qt::ControlModifier) << "";
        QTest::newRow("keypad enter") << "Pump1" << false << true << int(Qt::KeypadModifier) << "BitBtn1";
        QTest::newRow("no OK button shown") << "Pump1" << false << false << 0 << "";
    }

    void enterClicksTheVisibleOkButton()
    {
        QFETCH(QString, focus);
        QFETCH(bool, wrecked);
        QFETCH(bool, aboutShown);
        QFETCH(int, modifiers);
        QFETCH(QString, clicked);
        if (wrecked) {
            // The empty reserve takes effect at the tick that follows, so swapping these two lines
            // would leave the notice down for this row.
            RunControlPeer(form->Run()).State().Reserve1 = 0;
            form->Run().Timer1Timer();
        }
        // The About memo is up from the start, so rows without it close it here. This happens
        // before the clicks are recorded, so closing it cannot add to the list.
        if (!aboutShown)
            form->Run().BitBtn1Click();
        QStringList clicks;
        // Both buttons are recorded, so a click on the wrong one, or on both, fails the comparison
        // too.
        for (OkButton* button : {Find<OkButton>("BitBtn1"), Find<OkButton>("BitBtnDied")})
            connect(button, &QPushButton::clicked, this, [&clicks, button] { clicks << button->objectName(); });
        driver::FocusOn(Find("Board")->findChild<QWidget*>(focus));
        const auto mods = Qt::KeyboardModifiers(modifiers);
        // Qt has two key codes for Enter: Key_Enter for the keypad and Key_Return for the main
        // keyboard. The keypad row must send the first together with its modifier.
        Press(mods & Qt::KeypadModifier ? Qt::Key_Enter : Qt::Key_Return, mods);
        // An empty name has to become an empty list, since a list holding one empty string would
        // not equal it.
        QCOMPARE(clicks, clicked.isEmpty() ? QStringList() : QStringList({clicked}));
        // The lambdas refer to the local list but are tied to the test object, which outlives this
        // function, so they are removed before the list goes.
        for (OkButton* button : {Find<OkButton>("BitBtn1"), Find<OkButton>("BitBtnDied")})
            disconnect(button, &QPushButton::clicked, this, nullptr);
    }

    // Tab from wherever the focus is reaches the wreck notice's OK button
    // within one round of the controls that show, and Shift+Tab does too.
    void tabReachesTheWreckNoticesOkButton_data()
    {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<bool>("back");
        // Four starting points in two directions make eight rows.
        for (const char* focus : {"Pump1", "Rods", "Pump2", "memDied"})
            for (const bool back : {false, true})
                QTest::addRow("from %s%s", focus, back ? ", Shift+Tab" : "") << focus << back;
    }

    void tabReachesTheWreckNoticesOkButton()
    {
        QFETCH(QString, focus);
        QFETCH(bool, back);
        form->Run().BitBtn1Click();
        RunControlPeer(form->Run()).State().Reserve1 = 0;
        form->Run().Timer1Timer();
        QVERIFY(Find<OkButton>("BitBtnDied")->isVisible());
        driver::FocusOn(Find("Board")->findChild<QWidget*>(focus));
        QStringList seen;
        // Stops as soon as the button has the focus. The limit of six presses turns a focus that
        // never arrives into a failure below instead of an endless loop.
        for (int i = 0; i < 6 && QApplication::focusWidget() != Find<OkButton>("BitBtnDied"); ++i) {
            // Qt reports Shift+Tab as Key_Backtab with the shift modifier still set, so both are
            // sent.
            Press(back ? Qt::Key_Backtab : Qt::Key_Tab, back ? Qt::ShiftModifier : Qt::NoModifier);
            // Keeps the path the focus took for the failure message; the focus can be null, which
            // is noted as "none".
            seen << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QStringLiteral("none"));
        }
        QVERIFY2(QApplication::focusWidget() == Find<OkButton>("BitBtnDied"),
                 qPrintable(seen.join(QLatin1String(", "))));
    }

    void theOkButtonsShowTheirCheckMark()
    {
        for (const OkButton* button : {Find<OkButton>("BitBtn1"), Find<OkButton>("BitBtnDied")}) {
            QCOMPARE(button->text(), QStringLiteral("OK"));
            const QImage glyph = button->icon().pixmap(16, 16).toImage();
            int inked = 0;
            for (int y = 0; y < glyph.height(); ++y)
                for (int x = 0; x < glyph.width(); ++x)
                    inked += qAlpha(glyph.pixel(x, y)) > 128 && qGreen(glyph.pixel(x, y)) > qRed(glyph.pixel(x, y));
            QVERIFY2(inked > 10, qPrintable(QString::number(inked)));
        }
    }
};

KELVARA_TEST_MAIN(Controls)
#include "controls_test.moc"
