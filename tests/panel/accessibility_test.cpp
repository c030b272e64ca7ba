// SPDX-License-Identifier: MIT
// The board as a screen reader finds it through Qt's accessibility: readouts
// with their values, bars with their settings, notices, message boxes as
// alerts, and memos read line by line. (Qt sends no accessibility events on
// the offscreen platform; the real-bus check follows those.)
#include <QtTest>

#include "bar_moves.h"
#include "game_test.h"
#include "support/run_control_peer.h"
#include "window_driver/game_driver.h"
#include "window_driver/message_catcher.h"
#include "window_driver/test_main.h"

using driver::Choose;
using driver::Press;

namespace {

// Drives the real board through keys, clicks and direct days, then asks Qt's accessibility
// interfaces what they report and compares that with the widgets and the run. Accessible, TextOf
// and Related do the asking, and the class adds helpers to close the About notice, overheat the
// plant and let days pass. Tests that need a running game call DismissAbout first, then set the
// bars, then play days. The checks pull state on demand and wait for no accessibility event.
// Accessible may hand back null for an object without an interface, and its callers here
// dereference the result unchecked.
QAccessibleInterface* Accessible(QObject* object) { return QAccessible::queryAccessibleInterface(object); }

// Reads the whole text from 0 to characterCount(). A widget without a text interface gives a
// marker string instead of an empty one, so a failed comparison tells a missing interface from an
// empty caption.
QString TextOf(QObject* object)
{
    QAccessibleTextInterface* text = Accessible(object)->textInterface();
    return text ? text->text(0, text->characterCount()) : QStringLiteral("<no text interface>");
}

// The relation is the part that `to` plays towards `from`: Related(Day, TxtDay, Label) asks
// whether TxtDay is the label of Day. Swapping the two objects therefore needs the opposite
// relation, Labelled.
bool Related(QObject* from, QObject* to, QAccessible::Relation relation)
{
    // relations() takes its argument as a filter and pairs each object with its relation, so both
    // the object and the relation are compared. An object may have several partners: TxtResLiq
    // labels ResL1 and ResL2.
    for (const auto& [other, how] : Accessible(from)->relations(relation))
        if (other->object() == to && how == relation)
            return true;
    return false;
}

}  // namespace

// QtTest runs the private slots as tests, and a slot ending in _data fills the table for the test
// of the same name, which then runs once per row. Tests count on a form that starts with the About
// notice showing and the bars at setting 0, so a change to that starting state breaks many of
// them.
class Accessibility : public GameTest {
    Q_OBJECT

    QWidget* Named(const QString& name) const { return Find("Board")->findChild<QWidget*>(name); }

    // Closing the About notice starts the days, so Pause follows at once. With the timer stopped,
    // only the days a test plays itself change the plant, and the values do not depend on how fast
    // the machine is.
    void DismissAbout()
    {
        QTest::mouseClick(Find<OkButton>("BitBtn1"), Qt::LeftButton);
        Choose(Qt::Key_P);
    }

    // Rods full in, both pumps off: the reactor overheats and loop 1 runs dry.
    void RunHot() { Find<ControlScrollBar>("Rods")->setValue(0); }

    // Calls the day handler directly instead of waiting for the timer. The condition is checked
    // before each day, so nothing runs if it already holds, and play stops on the first day that
    // meets it. After 60 days without success the check fails, but QVERIFY returns only from this
    // helper: the calling test carries on with its next line.
    void PlayUntil(const std::function<bool()>& done)
    {
        for (int day = 0; day < 60 && !done(); ++day)
            form->Run().Timer1Timer();
        QVERIFY(done());
    }

private slots:
    void readoutsReadTheirCaptionsUnderNamesThatSayWhatTheyAre_data()
    {
        QTest::addColumn<QString>("readout");
        QTest::addColumn<QString>("name");
        // The first column is the widget's object name, used to find it and to name the row. The
        // second is the name a screen reader must speak. The spelling of the object names is
        // uneven (TtureB1, TTureB2) and must match the form exactly.
        const struct {
            const char* readout;
            const char* name;
        } rows[] = {
            {"Day", "Day"},
            {"PwrNow", "Power now"},
            {"AvgPwr", "Average power"},
            {"ResL1", "Loop 1 reserve"},
            {"ResL2", "Loop 2 reserve"},
            {"P1V", "Pump 1 speed"},
            {"P2V", "Pump 2 speed"},
            {"TtureA", "Reactor temperature"},
            {"TtureB1", "Heat exchanger loop 1 temperature"},
            {"TTureB2", "Heat exchanger loop 2 temperature"},
            {"TtureC", "Turbine temperature"},
            {"TtureD", "Cooling tower temperature"},
            // A caption is named by what it says.
            {"TxtDay", "Day:"},
            {"TxtResLiq", "<--  Reserve  -->"},
        };
        for (const auto& row : rows)
            QTest::newRow(row.readout) << row.readout << row.name;
    }

    void readoutsReadTheirCaptionsUnderNamesThatSayWhatTheyAre()
    {
        QFETCH(QString, readout);
        QFETCH(QString, name);
        // The bars' raw values run opposite to their settings, so 80, 60 and 70 below mean rods at
        // 20, pump 1 at 40 and pump 2 at 30. Three days then give the readouts something other
        // than their starting captions to show.
        DismissAbout();
        Find<ControlScrollBar>("Rods")->setValue(80);
        Find<ControlScrollBar>("Pump1")->setValue(60);
        Find<ControlScrollBar>("Pump2")->setValue(70);
        for (int day = 0; day < 3; ++day)
            form->Run().Timer1Timer();
        auto* label = qobject_cast<QLabel*>(Named(readout));
        QAccessibleInterface* accessible = Accessible(label);
        QCOMPARE(accessible->text(QAccessible::Name), name);
        // The pointer resting on a readout tells the same.
        QCOMPARE(label->toolTip(), readout.startsWith(QLatin1String("Txt")) ? QString() : name);
        QCOMPARE(accessible->role(), QAccessible::StaticText);
        QVERIFY(accessible->state().readOnly);
        QCOMPARE(TextOf(label), label->text());
        QAccessibleTextInterface* text = accessible->textInterface();
        QVERIFY(text->characterRect(0).isValid());
        // A round trip through the geometry: the centre of the first character's rectangle must
        // lead back to offset 0. It fails if the two calls use different coordinate systems.
        QCOMPARE(text->offsetAtPoint(text->characterRect(0).center()), 0);
    }

    void captionsAndPumpSpeedsAreRelatedToWhatTheyDescribe_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        // The relations travel through the table as int and are cast back to QAccessible::Relation
        // in the test. The column `relation` is asked from the first widget, `back` from the
        // second.
        QTest::addColumn<int>("relation");
        QTest::addColumn<int>("back");
        const int label = QAccessible::Label, labelled = QAccessible::Labelled;
        const int controller = QAccessible::Controller, controlled = QAccessible::Controlled;
        QTest::newRow("Day: names the day") << "TxtDay"
                                            << "Day" << labelled << label;
        QTest::newRow("Power Now: names the power") << "TxtPwrN"
                                                    << "PwrNow" << labelled << label;
        QTest::newRow("Average Power: names the average") << "TxtAvgPwr"
                                                          << "AvgPwr" << labelled << label;
        QTest::newRow("Reserve names loop 1's") << "TxtResLiq"
                                                << "ResL1" << labelled << label;
        QTest::newRow("Reserve names loop 2's") << "TxtResLiq"
                                                << "ResL2" << labelled << label;
        QTest::newRow("Liquid in Loop names loop 2's") << "TxtResLiq2"
                                                       << "ResL2" << labelled << label;
        // Here the speed label is the first widget, so Controller says that the pump's bar
        // controls the label, and the way back is Controlled.
        QTest::newRow("pump 1 sets its speed") << "P1V"
                                               << "Pump1" << controller << controlled;
        QTest::newRow("pump 2 sets its speed") << "P2V"
                                               << "Pump2" << controller << controlled;
    }

    void captionsAndPumpSpeedsAreRelatedToWhatTheyDescribe()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(int, relation);
        QFETCH(int, back);
        // Both directions are asked because a screen reader may start from either widget, and each
        // one's interface answers for itself.
        QVERIFY(Related(Named(from), Named(to), QAccessible::Relation(relation)));
        QVERIFY(Related(Named(to), Named(from), QAccessible::Relation(back)));
        // The speeds belong to their own pumps only.
        QVERIFY(!Related(Find<AutoSizeLabel>("P1V"), Find<ControlScrollBar>("Pump2"), QAccessible::Controller));
        // A negative case, so that an interface which claims a relation to everything does not
        // pass.
        QVERIFY(!Related(Find<AutoSizeLabel>("Day"), Find<AutoSizeLabel>("TxtPwrN"), QAccessible::Label));
    }

    // The rows come from a table in bar_moves.h. They must provide the columns bar, keys and
    // setting that the test fetches.
    void eachBarsValueIsItsSetting_data() { bar_moves::AddRows(); }

    void eachBarsValueIsItsSetting()
    {
        QFETCH(QString, bar);
        QFETCH(QList<int>, keys);
        QFETCH(int, setting);
        auto* scrollBar = qobject_cast<ControlScrollBar*>(Named(bar));
        // Press names no widget, so the keys go to whatever has the focus. Without this line they
        // could move another bar.
        driver::FocusOn(scrollBar);
        for (const int key : keys)
            Press(Qt::Key(key));
        // The run keeps the bar's position, which counts from the other end: position 98 is
        // setting 2. Checking the run first shows that the keys arrived before the accessible
        // value is compared with the same setting.
        QCOMPARE(100 - form->Run().Position(bar_moves::Named(bar)), setting);
        QAccessibleInterface* accessible = Accessible(scrollBar);
        QCOMPARE(accessible->role(), QAccessible::ScrollBar);
        QAccessibleValueInterface* value = accessible->valueInterface();
        QCOMPARE(value->currentValue().toInt(), setting);
        QCOMPARE(accessible->text(QAccessible::Value), QString::number(setting));
        QCOMPARE(scrollBar->toolTip(), QStringLiteral("%1: %2").arg(accessible->text(QAccessible::Name)).arg(setting));
        QCOMPARE(value->minimumValue().toInt(), 0);
        QCOMPARE(value->maximumValue().toInt(), 100);
        QCOMPARE(value->minimumStepSize().toInt(), 1);
    }

    // Works on the setting, not the raw bar value, so "increase" must lower value(). From setting
    // 0, two increases give setting 2 and value 98, and one decrease gives setting 1. Setting 70
    // then puts the bar at 30.
    void increaseRaisesTheSettingAndASetValueIsTheSetting()
    {
        for (ControlScrollBar* bar :
             {Find<ControlScrollBar>("Pump1"), Find<ControlScrollBar>("Rods"), Find<ControlScrollBar>("Pump2")}) {
            QAccessibleInterface* accessible = Accessible(bar);
            QAccessibleActionInterface* actions = accessible->actionInterface();
            QAccessibleValueInterface* value = accessible->valueInterface();
            QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::increaseAction()));
            actions->doAction(QAccessibleActionInterface::increaseAction());
            actions->doAction(QAccessibleActionInterface::increaseAction());
            QCOMPARE(value->currentValue().toInt(), 2);
            QCOMPARE(bar->value(), 98);
            actions->doAction(QAccessibleActionInterface::decreaseAction());
            QCOMPARE(value->currentValue().toInt(), 1);
            value->setCurrentValue(70);
            QCOMPARE(bar->value(), 30);
            // Nothing beyond the range.
            value->setCurrentValue(130);
            // 130 is held at 100 instead of being refused, which would have left the 70 set
            // before. A further increase at the top changes nothing.
            QCOMPARE(value->currentValue().toInt(), 100);
            actions->doAction(QAccessibleActionInterface::increaseAction());
            QCOMPARE(value->currentValue().toInt(), 100);
        }
        // The pump's own change event follows, as it does for a key.
        Accessible(Find<ControlScrollBar>("Pump1"))->valueInterface()->setCurrentValue(93);
        // The loop left pump 1 at 100, so 93 is a real change. The speed label and its colour
        // follow only if setting the value through accessibility also reaches the pump's change
        // handling.
        QCOMPARE(Find<AutoSizeLabel>("P1V")->text(), QStringLiteral("93"));
        QCOMPARE(Find<AutoSizeLabel>("P1V")->Hue(), std::optional(run::Yellow));
    }

    void panelsAreGroupingsAndTheBannerReadsItsCaption()
    {
        for (BevelPanel* panel : {Find<BevelPanel>("Panel1"), Find<BevelPanel>("Panel2"), Find<BevelPanel>("Panel3"),
                                  Find<BevelPanel>("Panel4"), Find<BevelPanel>("Panel5")})
            QCOMPARE(Accessible(panel)->role(), QAccessible::Grouping);
        QCOMPARE(Accessible(Find<BevelPanel>("Panel1"))->text(QAccessible::Name), QStringLiteral("Reactor"));
        // A panel without a caption to read offers no text interface at all, while Panel5, the
        // banner, must have one.
        QVERIFY(!Accessible(Find<BevelPanel>("Panel1"))->textInterface());
        QCOMPARE(TextOf(Find<BevelPanel>("Panel5")), QStringLiteral("Kelvara, ver 29 Dec 08"));
    }

    void memosAreReadOnlyTextReadLineByLine()
    {
        for (Memo* memo : {Find<Memo>("memAbout"), Find<Memo>("memDied")}) {
            QAccessibleInterface* accessible = Accessible(memo);
            QCOMPARE(TextOf(memo), memo->Text());
            QVERIFY(accessible->state().readOnly);
            QVERIFY(accessible->state().multiLine);
            QVERIFY(accessible->state().focusable);
            QVERIFY(!accessible->editableTextInterface());
            int start = -1, end = -1;
            // The offset is the start of the third line: find the first line break, search on from
            // the character after it, and step past the second. In "ab\ncd\nef" the breaks are at
            // 2 and 5, so the offset is 6. The result is trimmed because a line may come with its
            // line break. Both memos need at least three lines for this.
            const QString third = accessible->textInterface()->textAtOffset(
                memo->Text().indexOf('\n', memo->Text().indexOf('\n') + 1) + 1, QAccessible::LineBoundary, &start,
                &end);
            QCOMPARE(third.trimmed(), memo->Text().split('\n')[2]);
        }
        QVERIFY(Accessible(Find<Memo>("memDied"))->textInterface()->characterRect(0).isValid());
    }

    void theArrowKeysWalkAMemoLineByLine()
    {
        const QStringList lines = Find<Memo>("memAbout")->Text().split('\n');
        driver::FocusOn(Find<Memo>("memAbout"));
        QAccessibleTextInterface* text = Accessible(Find<Memo>("memAbout"))->textInterface();
        const auto lineAtCaret = [text] {
            int start = -1, end = -1;
            // chopped(1) drops the line break that ends the line. On a last line without one it
            // would cut off a letter, so the checks below use it only on earlier lines.
            return text->textAtOffset(text->cursorPosition(), QAccessible::LineBoundary, &start, &end).chopped(1);
        };
        QCOMPARE(lineAtCaret(), lines[0]);
        Press(Qt::Key_Down);
        Press(Qt::Key_Down);
        QCOMPARE(lineAtCaret(), lines[2]);
        Press(Qt::Key_Up);
        QCOMPARE(lineAtCaret(), lines[1]);
        Press(Qt::Key_Down);
        Press(Qt::Key_End);
        Press(Qt::Key_Left);
        // End puts the caret after the line's last character and Left takes it one back. For a
        // line that starts at 40 and is 10 long, that is 50 and then 49. indexOf finds the first
        // match, so the third line's text must not occur earlier in the memo.
        QCOMPARE(text->cursorPosition(), Find<Memo>("memAbout")->Text().indexOf(lines[2]) + lines[2].size() - 1);
        Press(Qt::Key_Home);
        QCOMPARE(text->cursorPosition(), Find<Memo>("memAbout")->Text().indexOf(lines[2]));
        Press(Qt::Key_End, Qt::ControlModifier);
        QCOMPARE(text->cursorPosition(), Find<Memo>("memAbout")->Text().size());
        Press(Qt::Key_Down);
        // Down at the very end and, further on, Up at the very start must leave the caret where it
        // is, without wrapping round or leaving the text.
        QCOMPARE(text->cursorPosition(), Find<Memo>("memAbout")->Text().size());
        Press(Qt::Key_Up);
        QCOMPARE(lineAtCaret(), lines[lines.size() - 2]);
        Press(Qt::Key_Home, Qt::ControlModifier);
        QCOMPARE(text->cursorPosition(), 0);
        Press(Qt::Key_Up);
        QCOMPARE(text->cursorPosition(), 0);
        // Only a screen reader sees the caret: the game stands as it was.
        QVERIFY(Find<Memo>("memAbout")->isVisible());
        // The About notice is still open and the days have not begun: the arrow, Home and End keys
        // must not count as the Enter that closes it.
        QVERIFY(!form->Run().Timer().Enabled());
        QCOMPARE(QApplication::focusWidget(), Find<Memo>("memAbout"));
    }

    void theAboutTextIsANoticeThatSaysEnterStartsTheDays()
    {
        QAccessibleInterface* about = Accessible(Find<Memo>("memAbout"));
        QCOMPARE(about->role(), QAccessible::Notification);
        QCOMPARE(about->text(QAccessible::Name), QStringLiteral("About"));
        // The description puts what the keys do first and the memo's full text last, so a listener
        // hears how to go on before the long text.
        const QString description = about->text(QAccessible::Description);
        QVERIFY2(description.startsWith(QStringLiteral("OK or Enter starts the days")), qPrintable(description));
        QVERIFY(description.endsWith(Find<Memo>("memAbout")->Text()));
        QVERIFY(!about->state().invisible);
        // The keyboard stays where Tab starts, and Enter does what it says.
        QCOMPARE(QApplication::focusWidget(), Find<ControlScrollBar>("Pump1"));
        Press(Qt::Key_Return);
        // The interface fetched before the key press is asked again. Its state is worked out at
        // each call, so it shows the notice as hidden now.
        QVERIFY(about->state().invisible);
        QVERIFY(form->Run().Timer().Enabled());
    }

    void warningsAreNoticesThatShowWhileOverTheLimit_data()
    {
        QTest::addColumn<QString>("warning");
        // `which` is the warning's place in plant::DayWarnings, kept as int so that the test can
        // use it directly as an index.
        QTest::addColumn<int>("which");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("text");
        using plant::Warning;
        QTest::newRow("reactor") << "TxtWrnA" << int(Warning::TxtWrnA) << "Reactor warning"
                                 << "The reactor is over its limit"
                                 << "Too Hot";
        QTest::newRow("heat exchanger") << "TxtWrnB" << int(Warning::TxtWrnB) << "Heat exchanger warning"
                                        << "The heat exchanger is over its limit"
                                        << "Too Hot";
        QTest::newRow("power") << "TxtWrnC" << int(Warning::TxtWrnC) << "Power warning"
                               << "The power is over its limit"
                               << "Too High !";
        QTest::newRow("cooling tower") << "TxtWrnD" << int(Warning::TxtWrnD) << "Cooling tower warning"
                                       << "The cooling tower is over its limit"
                                       << "Too Hot";
    }

    void warningsAreNoticesThatShowWhileOverTheLimit()
    {
        QFETCH(QString, warning);
        QFETCH(int, which);
        QFETCH(QString, name);
        QFETCH(QString, description);
        QFETCH(QString, text);
        QWidget* label = Named(warning);
        QAccessibleInterface* accessible = Accessible(label);
        QCOMPARE(accessible->role(), QAccessible::Notification);
        QCOMPARE(accessible->text(QAccessible::Name), name);
        QCOMPARE(accessible->text(QAccessible::Description), description);
        QCOMPARE(TextOf(label), text);
        QVERIFY(accessible->state().invisible);
        // Starts with every warning off and turns on just the row's own, so a label wired to the
        // wrong index stays hidden and fails. The warnings go straight to the form and no day has
        // to run.
        plant::DayWarnings warnings{};
        warnings[which] = true;
        form->SetWarnings(warnings);
        QVERIFY(!accessible->state().invisible);
    }

    // Covers the way from the plant to the label, which the table test above skips by setting the
    // warnings itself. Play stops on the first day the label shows, and the reactor must then be
    // above 800.
    void aWarningShowsOnTheDayThePlantGoesOverTheLimit()
    {
        DismissAbout();
        RunHot();
        PlayUntil([this] { return Find<AutoSizeLabel>("TxtWrnA")->isVisible(); });
        QVERIFY(!Accessible(Find<AutoSizeLabel>("TxtWrnA"))->state().invisible);
        QVERIFY(form->Run().State().TempA > 800);
    }

    void theWreckNoticeSaysOkOrEnterStartsANewGame()
    {
        DismissAbout();
        RunHot();
        QAccessibleInterface* notice = Accessible(Find<Memo>("memDied"));
        QVERIFY(notice->state().invisible);
        // The same hot run as for the warning, but played on until the wreck. The notice must be
        // hidden before and shown after, so a notice that always reports itself as visible fails.
        PlayUntil([this] { return Find<Memo>("memDied")->isVisible(); });
        QVERIFY(!notice->state().invisible);
        QCOMPARE(notice->role(), QAccessible::Notification);
        QCOMPARE(notice->text(QAccessible::Name), QStringLiteral("Wreck notice"));
        const QString description = notice->text(QAccessible::Description);
        QVERIFY2(description.startsWith(QStringLiteral("The plant is wrecked. OK or Enter starts a new game")),
                 qPrintable(description));
        QVERIFY(description.endsWith(Find<Memo>("memDied")->Text()));
        // Enter, as the notice says, starts the new game.
        Press(Qt::Key_Return);
        QVERIFY(notice->state().invisible);
        // Hiding the notice alone would not prove a new game. The overheated run drains loop 1, so
        // a reserve back at 200 shows that the plant was reset.
        QCOMPARE(form->Run().State().Reserve1, 200);
    }

    void eachMessageBoxIsAnAlertWithItsText()
    {
        DismissAbout();
        // One day short of 150, a day on which the game shows a message. The single step that
        // follows takes DayNo from 149 to 150 and brings up the first box.
        RunControlPeer(form->Run()).State().DayNo = 149;
        Choose(Qt::Key_S);
        // The single step runs its day from the timer, so the box comes a little later.
        // QTRY_COMPARE keeps the event loop going until the message is caught or the time runs
        // out.
        QTRY_COMPARE(catcher->messages.size(), 1);
        // The average power divides by the day number, here 0: an error box.
        RunControlPeer(form->Run()).State().DayNo = -1;
        Choose(Qt::Key_S);
        QTRY_COMPARE(catcher->messages.size(), 2);
        // The list now holds the milestone message and then the error, in the order they came.
        // Both must be announced as alerts, with the spoken text equal to the text shown.
        for (const MessageCatcher::Shown& shown : catcher->messages) {
            QCOMPARE(shown.role, QAccessible::AlertMessage);
            QCOMPARE(shown.spokenText, shown.text);
        }
        QCOMPARE(catcher->messages[1].text, QStringLiteral("Division by zero"));
        catcher->messages.clear();
    }
};

// The class has Q_OBJECT and is defined in a .cpp file, so its generated .moc file is included
// after it. Without that the test slots would have no meta-object code.
KELVARA_TEST_MAIN(Accessibility)
#include "accessibility_test.moc"
