// SPDX-License-Identifier: MIT
// The window as it opens: the About text over the board, a fresh plant
// waiting, every control at its place in its look, and the keyboard order.
#include <QAccessible>
#include <QGuiApplication>
#include <QScreen>
#include <QtTest>

#include "game_test.h"
#include "window_driver/game_driver.h"
#include "window_driver/message_catcher.h"
#include "window_driver/test_main.h"

using driver::Press;

namespace {

// Checks the window as it opens, before a day has passed. The layout test is driven by a table:
// each row is named after a widget, and the test finds the widget by that name and compares its
// parent, class, place, text, visibility and look, where Look stands for the expected weight,
// colour or control style. The other tests cover what a table of places cannot show: which widget
// lies on top where several overlap, the Tab order, whether the About text fits, and what a screen
// reader is told. Two of them raise the wreck notice directly instead of wrecking a plant.
enum class Look {
    Plain,  // the window's text colour, not bold
    Bold,
    Warning,  // red bold
    Limit,    // yellow bold
    Control,  // a vertical scroll bar under a cross-hair
};

// A label's or button's text, a panel's caption, or the menu bar's captions
// joined by "|", each marked if it opens a submenu; empty for the others.
QString TextOf(QWidget* widget)
{
    if (auto* label = qobject_cast<QLabel*>(widget))
        return label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(widget))
        return button->text();
    if (auto* panel = qobject_cast<BevelPanel*>(widget))
        return panel->Caption();
    if (auto* menu = qobject_cast<QMenuBar*>(widget)) {
        QStringList captions;
        // An item that opened a submenu would read "submenu &Pause" here and no longer match the
        // row for the menu bar, so the layout test also requires plain commands.
        for (const QAction* action : menu->actions())
            captions << (action->menu() ? QStringLiteral("submenu ") : QString()) + action->text();
        return captions.join('|');
    }
    // Scroll bars and memos end up here; the memos' contents are checked in
    // theMemosHoldTheirTexts.
    return {};
}

}  // namespace

class StartUp : public GameTest {
    Q_OBJECT

private slots:
    void opensBehindTheAboutTextWithThePlantWaiting()
    {
        QVERIFY(Find<Memo>("memAbout")->isVisible());
        QVERIFY(Find<OkButton>("BitBtn1")->isVisible());
        QCOMPARE(Find<Memo>("memAbout")->geometry(), QRect(16, 36, 490, 365));
        // The plant waits with the timer off, though its interval is already set to the running
        // speed.
        QVERIFY(!form->Run().Timer().Enabled());
        QCOMPARE(form->Run().Timer().Interval(), 800);
        QVERIFY(!Find<Memo>("memDied")->isVisible());
        QVERIFY(!Find<OkButton>("BitBtnDied")->isVisible());
        const plant::PlantState& s = form->Run().State();
        QCOMPARE(s.DayNo, 1);
        QCOMPARE(s.Reserve1, 200);
        QCOMPARE(s.Reserve2, 200);
        // Pins the constant itself to a literal, so that changing the running speed has to be a
        // deliberate change here too.
        QCOMPARE(run::RunInterval, 800);
        QVERIFY(!form->Run().SingleStepping());
        // 100 is the bars' rest position: the pump readouts show 0 there, and the accessible value
        // of a bar is 0.
        for (const QScrollBar* bar :
             {Find<ControlScrollBar>("Pump1"), Find<ControlScrollBar>("Rods"), Find<ControlScrollBar>("Pump2")})
            QCOMPARE(bar->value(), 100);
    }

    void theCaptionIsUnscrambledAtStartUp()
    {
        QCOMPARE(form->windowTitle(), QStringLiteral("Kelvara: run a small power plant!"));
    }

    void theWindowIsCentredByItsClientSize()
    {
        QCOMPARE(Find("Board")->size(), QSize(TKRN05f1::ClientWidth, TKRN05f1::ClientHeight));
        const QRect screen = form->screen()->availableGeometry();
        // The halves are whole-number divisions, 507 / 2 = 253 and 419 / 2 = 209. On a free area
        // of 1920 by 1080 at (0, 0) the window belongs at (960 - 253, 540 - 209) = (707, 331).
        // Adding the area's own x and y allows for a desktop panel at the left or top. The
        // expected point must round in the same way as the code that places the window, or it is
        // one pixel off.
        QCOMPARE(form->pos(),
                 QPoint(screen.x() + screen.width() / 2 - 507 / 2, screen.y() + screen.height() / 2 - 419 / 2));
    }

    // The board as the window opens, after start-up has shown the
    // temperature readouts, set the pumps' readouts and the banner and
    // enlarged the About text. A label's place is its top-left corner in its
    // parent; its size follows its text. The menu bar's text is its items'
    // captions in order.
    void theBoardIsLaidOutAsDesigned_data()
    {
        // The columns must stay in the order in which the loop at the end streams the values,
        // since QTest matches them by position and checks their types.
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QRect>("place");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<int>("look");
        // Class names as the meta-object gives them, so a widget of a base or derived class does
        // not pass for the expected one.
        const char* const label = "AutoSizeLabel";
        const char* const panel = "BevelPanel";
        const char* const bar = "ControlScrollBar";
        const char* const menu = "&Quit|&New|&Pause|&Resume|&Single Step|&About";
        const struct {
            const char* name;
            const char* parent;
            const char* type;
            // Relative to the parent in the same row, not to the window. A size of 0 by 0 means
            // that only the corner is checked: {64, 48, 0, 0} for Day fixes the position, while
            // {161, 40, 17, 120} for Pump1 fixes both.
            QRect place;
            // Readouts such as ResL1 and TtureA still show their own names, because no day has
            // filled them in yet.
            const char* text;
            bool shown;
            Look look;
        } rows[] = {
            {"Day", "Board", label, {64, 48, 0, 0}, "1", true, Look::Plain},
            {"TxtDay", "Board", label, {16, 48, 0, 0}, "Day:", true, Look::Plain},
            {"TxtPwrN", "Board", label, {272, 168, 0, 0}, "Power Now:", true, Look::Plain},
            {"PwrNow", "Board", label, {352, 168, 0, 0}, "  --", true, Look::Plain},
            {"TxtAvgPwr", "Board", label, {16, 72, 0, 0}, "Average Power:", true, Look::Plain},
            {"AvgPwr", "Board", label, {64, 96, 0, 0}, "   -", true, Look::Plain},
            {"TxtWrnC", "Board", label, {392, 168, 0, 0}, "Too High !", false, Look::Warning},
            {"TxtResLiq", "Board", label, {192, 296, 0, 0}, "<--  Reserve  -->", true, Look::Plain},
            {"TxtResLiq2", "Board", label, {192, 312, 0, 0}, " Liquid  in Loop", true, Look::Plain},
            {"ResL1", "Board", label, {152, 296, 0, 0}, "ResL1", true, Look::Plain},
            {"ResL2", "Board", label, {312, 296, 0, 0}, "ResL2", true, Look::Plain},
            {"Label3", "Board", label, {361, 147, 0, 0}, "2000", true, Look::Limit},
            {"P2V", "Board", label, {328, 40, 0, 0}, "0", true, Look::Plain},
            {"P1V", "Board", label, {184, 40, 0, 0}, "0", true, Look::Plain},
            {"Panel5", "Board", panel, {112, 8, 281, 25}, "Kelvara, ver 29 Dec 08", true, Look::Plain},
            {"Pump1", "Board", bar, {161, 40, 17, 120}, "", true, Look::Control},
            {"Rods", "Board", bar, {33, 168, 17, 120}, "", true, Look::Control},
            {"Pump2", "Board", bar, {305, 40, 17, 120}, "", true, Look::Control},
            {"Panel1", "Board", panel, {72, 192, 81, 97}, "", true, Look::Plain},
            {"Panel2", "Board", panel, {176, 192, 129, 97}, "", true, Look::Plain},
            {"Panel3", "Board", panel, {336, 192, 73, 65}, "", true, Look::Plain},
            {"Panel4", "Board", panel, {432, 192, 65, 89}, "", true, Look::Plain},
            {"memAbout", "Board", "Memo", {16, 36, 490, 365}, "", true, Look::Bold},
            {"BitBtn1", "Board", "OkButton", {216, 360, 89, 33}, "OK", true, Look::Plain},
            {"memDied", "Board", "Memo", {24, 272, 473, 129}, "", false, Look::Plain},
            {"BitBtnDied", "Board", "OkButton", {360, 352, 89, 33}, "OK", false, Look::Plain},
            {"TtureA", "Panel1", label, {24, 8, 0, 0}, "TtureA", true, Look::Plain},
            {"TxtRea", "Panel1", label, {16, 80, 0, 0}, "Reactor", true, Look::Plain},
            {"TxtWrnA", "Panel1", label, {16, 64, 0, 0}, "Too Hot", false, Look::Warning},
            {"Label1", "Panel1", label, {24, 32, 0, 0}, "800", true, Look::Limit},
            {"TtureB1", "Panel2", label, {8, 8, 0, 0}, "TtureB1", true, Look::Plain},
            {"TTureB2", "Panel2", label, {96, 8, 0, 0}, "TTureB2", true, Look::Plain},
            {"TxtHE", "Panel2", label, {16, 80, 0, 0}, "Heat Exchanger", true, Look::Plain},
            {"TxtWrnB", "Panel2", label, {40, 64, 0, 0}, "Too Hot", false, Look::Warning},
            {"Label2", "Panel2", label, {56, 32, 0, 0}, "500", true, Look::Limit},
            {"TtureC", "Panel3", label, {24, 8, 0, 0}, "TtureC", true, Look::Plain},
            {"TxtTurb", "Panel3", label, {8, 48, 0, 0}, "Turbine", true, Look::Plain},
            {"TtureD", "Panel4", label, {16, 8, 0, 0}, "TtureD", true, Look::Plain},
            {"TxtCool", "Panel4", label, {8, 56, 0, 0}, "Cooling", true, Look::Plain},
            {"TxtTower", "Panel4", label, {8, 72, 0, 0}, "Tower", true, Look::Plain},
            {"TxtWrnD", "Panel4", label, {8, 44, 0, 0}, "Too Hot", false, Look::Warning},
            // The cooling tower's limit is 200; its label reads 300.
            {"Label4", "Panel4", label, {16, 28, 0, 0}, "300", true, Look::Limit},
            {"MainMenu1", "KRN05f1", "QMenuBar", {0, 0, 0, 0}, menu, true, Look::Plain},
        };
        // The row name doubles as the widget's object name, so it must match exactly and be unique
        // in the window.
        for (const auto& row : rows)
            QTest::newRow(row.name) << row.parent << row.type << row.place << row.text << row.shown
                                    << static_cast<int>(row.look);
    }

    void theBoardIsLaidOutAsDesigned()
    {
        QFETCH(QString, parent);
        QFETCH(QString, type);
        QFETCH(QRect, place);
        QFETCH(QString, text);
        QFETCH(bool, shown);
        QFETCH(int, look);
        // Searches the whole tree under the form, so it finds labels inside the panels and the
        // menu bar as well as the board's own children.
        auto* widget = form->findChild<QWidget*>(QString::fromLatin1(QTest::currentDataTag()));
        // Has to come before the first use of the pointer: a misspelt row name then fails cleanly
        // instead of crashing the run.
        QVERIFY(widget);
        // A position means something only within its parent, so the parent is checked before the
        // place.
        QCOMPARE(widget->parentWidget()->objectName(), parent);
        QCOMPARE(QString::fromLatin1(widget->metaObject()->className()), type);
        QCOMPARE(widget->pos(), place.topLeft());
        // QSize::isNull() holds only when width and height are both 0, which is how the rows for
        // labels and the menu bar leave the size open.
        if (!place.size().isNull())
            QCOMPARE(widget->size(), place.size());
        QCOMPARE(TextOf(widget), text);
        // isVisible() also needs each ancestor to be visible, so a shown label in Panel1 fails if
        // the panel is hidden.
        QCOMPARE(widget->isVisible(), shown);
        // Stands in for the size that the table leaves open: the label must be wide enough to show
        // its text uncut.
        if (auto* label = qobject_cast<QLabel*>(widget))
            QVERIFY(label->width() >= label->fontMetrics().horizontalAdvance(text));

        // One face for the whole window, in bold where marked.
        QCOMPARE(widget->font().pixelSize(), 13);
        // Bold, Warning and Limit are bold; Plain and Control are not.
        const bool bold = Look(look) != Look::Plain && Look(look) != Look::Control;
        QCOMPARE(widget->font().bold(), bold);
        // No value means that the label has no colour of its own. A Plain or Bold label that
        // carried a fixed colour would fail, even one that looks like the window's text.
        const std::optional<run::Rgb> hue = Look(look) == Look::Warning ? std::optional(run::Red)
                                            : Look(look) == Look::Limit ? std::optional(run::Yellow)
                                                                        : std::nullopt;
        if (auto* label = qobject_cast<AutoSizeLabel*>(widget))
            QCOMPARE(label->Hue(), hue);
        if (Look(look) == Look::Control) {
            auto* scrollBar = qobject_cast<QScrollBar*>(widget);
            QVERIFY(scrollBar);
            QCOMPARE(scrollBar->orientation(), Qt::Vertical);
            QCOMPARE(scrollBar->cursor().shape(), Qt::CrossCursor);
        }
    }

    void theEnlargedAboutTextCoversEveryStationAndReadout()
    {
        const QRect about = Find<Memo>("memAbout")->geometry();
        for (QWidget* covered : {Find("Day"), Find("AvgPwr"), Find("PwrNow"), Find("ResL1"), Find("ResL2"), Find("P1V"),
                                 Find("P2V"), Find("Pump1"), Find("Rods"), Find("Pump2"), Find("Panel1"),
                                 Find("Panel2"), Find("Panel3"), Find("Panel4")}) {
            // Example: Panel4 lies at (432, 192) and is 65 by 89, so its centre is (432 + 32, 192
            // + 44) = (464, 236). That is inside the memo, which spans x from 16 to 505 and y from
            // 36 to 400.
            const QPoint centre = covered->mapTo(Find("Board"), covered->rect().center());
            QVERIFY2(about.contains(centre), qPrintable(covered->objectName()));
            // Lying within the memo's rectangle is not enough, since the widget could still be
            // stacked above it. childAt() gives the topmost visible child at the point and goes
            // down into its children, so it returns the memo itself only if the memo is on top and
            // has no child widget there.
            QWidget* top = Find("Board")->childAt(centre);
            QCOMPARE(top, Find<Memo>("memAbout"));
        }
        const QPoint button = Find<OkButton>("BitBtn1")->geometry().center();
        // The button's centre, (260, 376), lies inside the memo as well, so only the stacking
        // order keeps it in sight and clickable.
        QCOMPARE(Find("Board")->childAt(button), Find<OkButton>("BitBtn1"));
    }

    void theWreckNoticeButtonLiesAboveTheWreckNotice()
    {
        // Raises the notice at its designed place without playing a game. The button's centre,
        // (404, 368), falls within the notice, which spans x from 24 to 496 and y from 272 to 400.
        form->ShowWreckNotice(run::layout::Named("memDied").place);
        QCOMPARE(Find("Board")->childAt(Find<OkButton>("BitBtnDied")->geometry().center()),
                 Find<OkButton>("BitBtnDied"));
        // The notice covers the reserve readouts.
        QCOMPARE(Find("Board")->childAt(Find<AutoSizeLabel>("ResL1")->geometry().center()), Find<Memo>("memDied"));
    }

    void labelsLieBelowTheControlsBesideThem()
    {
        // Qt stacks siblings in the order of the children list.
        for (QWidget* windowed : {Find("Panel5"), Find("Pump1"), Find("Pump2"), Find("Rods")}) {
            // Direct children only, because the stacking order is kept among siblings; labels
            // inside the panels are ordered within their own panel.
            const QList<QWidget*> siblings = Find("Board")->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
            const qsizetype at = siblings.indexOf(windowed);
            // A later sibling is drawn above an earlier one, so no label may follow the bar or
            // panel in the list. A label's width follows its text, and one that grew into a bar
            // would otherwise cover it and take its clicks.
            for (qsizetype i = at + 1; i < siblings.size(); ++i)
                QVERIFY2(!qobject_cast<AutoSizeLabel*>(siblings[i]),
                         qPrintable(siblings[i]->objectName() + " over " + windowed->objectName()));
        }
    }

    void theFocusStartsOnPump1AndTabFollowsThePlayOrder()
    {
        QCOMPARE(QApplication::focusWidget(), Find<ControlScrollBar>("Pump1"));
        const QWidget* order[] = {Find<ControlScrollBar>("Rods"), Find<ControlScrollBar>("Pump2"),
                                  Find<Memo>("memAbout"), Find<OkButton>("BitBtn1"), Find<ControlScrollBar>("Pump1")};
        // Five presses go once round and end on Pump1 again. The wreck notice's memo and button
        // are hidden, and Tab passes over hidden widgets, so they do not appear in this round.
        for (const QWidget* next : order) {
            Press(Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), next);
        }
        // With the wreck notice up, its memo and button follow BitBtn1.
        form->ShowWreckNotice(run::layout::Named("memDied").place);
        // Sets the starting point afresh, so that the check does not depend on where the focus was
        // when the notice came up.
        driver::FocusOn(Find<OkButton>("BitBtn1"));
        Press(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), Find<Memo>("memDied"));
        Press(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), Find<OkButton>("BitBtnDied"));
    }

    void theMemosHoldTheirTexts()
    {
        const QStringList about = Find<Memo>("memAbout")->Text().split('\n');
        // Blank lines count too, and a line break at the very end would make it 21.
        QCOMPARE(about.size(), 20);
        QVERIFY(about.first().contains(QStringLiteral("Kelvara")));
        QCOMPARE(Find<Memo>("memDied")->Text().split('\n'),
                 QStringList({"Oh Dear....", "", "You seem to have wrecked the power plant.", "",
                              "I hope you didn't blow it up!!!!", "", "When you click OK, a new game will begin."}));
        for (const Memo* memo : {Find<Memo>("memAbout"), Find<Memo>("memDied")})
            QCOMPARE(memo->focusPolicy(), Qt::StrongFocus);
        // Every line of the About text fits the enlarged memo, and all twenty
        // lines clear its OK button.
        const QFontMetrics metrics(Find<Memo>("memAbout")->font());
        const QRect inside = Find<Memo>("memAbout")->TextRect();
        for (const QString& line : about)
            QVERIFY2(metrics.horizontalAdvance(line) < inside.width(), qPrintable(line));
        // Without a word-wrap flag the text breaks only at its own line breaks, so the rectangle
        // has the height of exactly the twenty lines. It starts at the top left of the memo's text
        // area and is in the memo's coordinates.
        const QRect text = metrics.boundingRect(inside, Qt::AlignLeft | Qt::AlignTop, Find<Memo>("memAbout")->Text());
        // Mapped to the board because the button's y, 360, is measured there. The memo starts at y
        // 36, which leaves 324 pixels, a little over 16 for each of the twenty lines, before the
        // memo's inner margin is taken off.
        QVERIFY(Find<Memo>("memAbout")->mapTo(Find("Board"), text.bottomLeft()).y() < Find<OkButton>("BitBtn1")->y());
    }

    void everyControlHasAnAccessibleNameAndEveryReadoutADescriptionAndItsCaptionAsText()
    {
        // Takes in the widgets inside the panels too, so a widget added anywhere on the board
        // needs an accessible name to pass. The menu bar is a child of the form and is not among
        // them.
        for (QWidget* widget : Find("Board")->findChildren<QWidget*>()) {
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
            QVERIFY2(accessible, qPrintable(widget->objectName()));
            QVERIFY2(!accessible->text(QAccessible::Name).isEmpty(), qPrintable(widget->objectName()));
        }
        for (QLabel* readout :
             {Find<AutoSizeLabel>("Day"), Find<AutoSizeLabel>("PwrNow"), Find<AutoSizeLabel>("AvgPwr"),
              Find<AutoSizeLabel>("ResL1"), Find<AutoSizeLabel>("ResL2"), Find<AutoSizeLabel>("P1V"),
              Find<AutoSizeLabel>("P2V"), Find<AutoSizeLabel>("TtureA"), Find<AutoSizeLabel>("TtureB1"),
              Find<AutoSizeLabel>("TTureB2"), Find<AutoSizeLabel>("TtureC"), Find<AutoSizeLabel>("TtureD")}) {
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(readout);
            QVERIFY2(!accessible->text(QAccessible::Description).isEmpty(), qPrintable(readout->objectName()));
            // Null when the widget offers no text interface, so it is checked before use.
            QAccessibleTextInterface* text = accessible->textInterface();
            QVERIFY2(text, qPrintable(readout->objectName()));
            // The accessible name says what a readout measures, not what it shows, so the
            // displayed value has to be reachable as text and must match the label exactly.
            QCOMPARE(text->text(0, text->characterCount()), readout->text());
        }
        QCOMPARE(QAccessible::queryAccessibleInterface(Find<AutoSizeLabel>("TtureA"))->text(QAccessible::Name),
                 QStringLiteral("Reactor temperature"));
        QCOMPARE(QAccessible::queryAccessibleInterface(Find<AutoSizeLabel>("P1V"))->text(QAccessible::Name),
                 QStringLiteral("Pump 1 speed"));
        // The bars start at rest, and say so.
        for (QScrollBar* bar :
             {Find<ControlScrollBar>("Pump1"), Find<ControlScrollBar>("Rods"), Find<ControlScrollBar>("Pump2")})
            QCOMPARE(QAccessible::queryAccessibleInterface(bar)->valueInterface()->currentValue().toInt(), 0);
    }
};

KELVARA_TEST_MAIN(StartUp)
#include "start_up_test.moc"
