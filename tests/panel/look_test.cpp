// SPDX-License-Identifier: MIT
// How the window looks, on a desktop whose own palette is dark: the
// desktop's colours everywhere, a focus mark on whichever control has the keyboard,
// flat scroll bars with a small fixed thumb and no context menu, and labels
// about as wide as the layout drew them.
#include <QMessageBox>
#include <QStyle>
#include <QtTest>

#include "game_test.h"
#include "kit/board_palette.h"
#include "kit/show_message.h"
#include "window_driver/bar_parts.h"
#include "window_driver/game_driver.h"
#include "window_driver/message_catcher.h"
#include "window_driver/test_main.h"

namespace {

// Checks how the game window looks by comparing palettes, control geometry and grabbed pixels with
// one fixed dark palette. The entry point puts that palette in place before the application object
// exists, and the tests build it again for their expected values instead of asking the
// application. Each test works on the newly opened window that the base class supplies. Tests that
// need the board in play first run BitBtn1Click and then Pause1Click, in that order. Where a test
// has a _data function, its rows name the controls or positions and the test body runs once for
// each.
QPalette DarkPalette()
{
    QPalette dark;
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        for (int role = 0; role < QPalette::NColorRoles; ++role)
            dark.setColor(group, QPalette::ColorRole(role), QColor(0x20, 0x20, 0x28));
        // The text roles must come after the loop that darkens every role, or they would be dark
        // on dark. The result has only two colours, 0x202028 for surfaces and shades and 0xe0e0e0
        // for these four roles, the same in all three groups.
        for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::BrightText})
            dark.setColor(group, role, QColor(0xe0, 0xe0, 0xe0));
    }
    return dark;
}

// The colour at a point of a widget's grab, the widget drawn as it shows.
QColor PixelOf(QWidget* widget, const QPoint& at) { return widget->grab().toImage().pixelColor(at); }

}  // namespace

// Qt Test finds the base's init and cleanup by name and runs them around each data row, so nothing
// a test does to the form reaches the next one. initTestCase runs before the first init, when form
// is still null.
class Look : public GameTest {
    Q_OBJECT

private slots:
    // The desktop's dark palette was in place before the application object
    // (see main), as a platform theme puts it; the game keeps it.
    void initTestCase() { QCOMPARE(QApplication::palette(), DarkPalette()); }

    void everyControlTakesTheDesktopsColours()
    {
        const QPalette board = DarkPalette();
        QList<QWidget*> widgets = form->findChildren<QWidget*>();
        // findChildren returns descendants only, so the window itself is added by hand.
        widgets << form.get();
        for (QWidget* widget : widgets) {
            // Qt's own popups, such as the menu bar's overflow menu, are
            // windows of their own: they take the application's palette.
            if (widget->isWindow() && widget != form.get())
                continue;
            for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
                for (int role = 0; role < QPalette::NColorRoles; ++role) {
                    // NoRole sits inside the range of the enum but stands for no colour, so it is
                    // skipped.
                    if (role == QPalette::NoRole)
                        continue;
                    QVERIFY2(widget->palette().color(group, QPalette::ColorRole(role)) ==
                                 board.color(group, QPalette::ColorRole(role)),
                             qPrintable(QStringLiteral("%1 %2 %3")
                                            .arg(widget->metaObject()->className(), widget->objectName())
                                            .arg(role)));
                }
            }
        }
    }

    void theControlsAreDrawnDark()
    {
        // QRect::bottomRight is the last pixel inside the item, so the sample two columns further
        // right misses the item's text and shows the bar's own background.
        const QRect menuItem = Find<QMenuBar>("MainMenu1")->actionGeometry(Find<QAction>("Quit1"));
        const QColor menu = PixelOf(Find<QMenuBar>("MainMenu1"), menuItem.bottomRight() + QPoint(2, -1));
        const QColor memo = PixelOf(Find<Memo>("memAbout"), Find<Memo>("memAbout")->rect().topRight() + QPoint(-8, 8));
        const QColor button = PixelOf(Find<OkButton>("BitBtn1"), QPoint(8, Find<OkButton>("BitBtn1")->height() / 2));
        // The memo and the button are grabbed before these two calls, the track and the board's
        // face after them. Moving a grab across them would sample the window in another state.
        form->Run().BitBtn1Click();
        form->Run().Pause1Click();
        const QColor track = PixelOf(Find<ControlScrollBar>("Pump1"), QPoint(8, 40));
        const QColor face = PixelOf(Find("Board"), QPoint(420, 130));
        QCOMPARE(memo, DarkPalette().color(QPalette::Base));
        QCOMPARE(face, DarkPalette().color(QPalette::Window));
        QCOMPARE(track, DarkPalette().color(QPalette::Midlight));
        // A style may shade menus and buttons, so these two get a limit instead of an exact match.
        // 0x202028 has a qGray of 33 and the light text 224, so 60 leaves room for shading but not
        // for a light surface.
        QVERIFY2(qGray(menu.rgb()) < 60, qPrintable(menu.name()));
        QVERIFY2(qGray(button.rgb()) < 60, qPrintable(button.name()));
    }

    void aMessageBoxTakesTheDesktopsColours()
    {
        // The box is left to this test's own timer, which has to read the colours before it closes
        // the box.
        catcher.reset();
        QPalette seen;
        QColor face;
        QTimer poll;
        connect(&poll, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            // A box that is not up yet is left for the next tick, a millisecond later.
            if (!box || !box->isVisible())
                return;
            // Both values are copied out before the click, because the click ends the box.
            seen = box->button(QMessageBox::Ok)->palette();
            face = PixelOf(box, QPoint(2, 2));
            box->button(QMessageBox::Ok)->click();
        });
        // The timer has to run before ShowMessage, since its callback does its work while the box
        // is up.
        poll.start(1);
        ShowMessage(QStringLiteral("Shut down"));
        // cleanup uses the catcher without a null check, and a failed QCOMPARE returns from the
        // test at once. The new catcher therefore has to be in place before the first comparison.
        catcher = std::make_unique<MessageCatcher>();
        QCOMPARE(face, DarkPalette().color(QPalette::Window));
        for (const auto role : {QPalette::Window, QPalette::WindowText, QPalette::Button, QPalette::ButtonText})
            QCOMPARE(seen.color(role), DarkPalette().color(role));
    }

    // The player has to see where the arrow keys and Enter will go: a shot of
    // the window differs with the focus on each control that shows.
    void theWindowShowsWhichControlHasTheKeyboard_data()
    {
        QTest::addColumn<QString>("notice");
        QTest::addColumn<QStringList>("controls");
        QTest::newRow("About text") << "about" << QStringList({"memAbout", "BitBtn1"});
        QTest::newRow("board") << "" << QStringList({"Pump1", "Rods", "Pump2"});
        QTest::newRow("wreck notice") << "wreck" << QStringList({"Pump1", "Rods", "Pump2", "memDied", "BitBtnDied"});
    }

    void theWindowShowsWhichControlHasTheKeyboard()
    {
        QFETCH(QString, notice);
        QFETCH(QStringList, controls);
        if (notice != QLatin1String("about")) {
            form->Run().BitBtn1Click();
            form->Run().Pause1Click();
        }
        if (notice == QLatin1String("wreck"))
            form->ShowWreckNotice(run::layout::Named("memDied").place);
        QList<QImage> shots;
        for (const QString& name : controls) {
            driver::FocusOn(Find("Board")->findChild<QWidget*>(name));
            shots << form->grab().toImage();
        }
        // Each shot is compared with every later one: one pair for two controls, three for three,
        // ten for five.
        for (qsizetype i = 0; i < shots.size(); ++i)
            for (qsizetype j = i + 1; j < shots.size(); ++j)
                QVERIFY2(shots[i] != shots[j], qPrintable(controls[i] + " and " + controls[j] + " look the same"));
    }

    void aControlsFocusMarkGoesWhenTheFocusMovesOn_data()
    {
        QTest::addColumn<QString>("name");
        for (const char* name : {"Pump1", "Rods", "Pump2", "memAbout", "BitBtn1"})
            QTest::newRow(name) << name;
    }

    void aControlsFocusMarkGoesWhenTheFocusMovesOn()
    {
        QFETCH(QString, name);
        auto* control = Find("Board")->findChild<QWidget*>(name);
        // The focus is parked on Pump1, or on Pump2 when Pump1 is the control under test, so the
        // first grab shows the control without the keyboard.
        driver::FocusOn(name == QLatin1String("Pump1") ? Find<ControlScrollBar>("Pump2")
                                                       : Find<ControlScrollBar>("Pump1"));
        const QImage without = control->grab().toImage();
        driver::FocusOn(control);
        const QImage with = control->grab().toImage();
        driver::FocusOn(name == QLatin1String("Pump1") ? Find<ControlScrollBar>("Pump2")
                                                       : Find<ControlScrollBar>("Pump1"));
        QVERIFY(with != without);
        // The match is exact, so a control that keeps any trace of its focus mark fails.
        QCOMPARE(control->grab().toImage(), without);
    }

    void bothOkButtonsAreDrawnAsDefaultButtons()
    {
        // With the focus on a bar, a focus mark on a button cannot be what makes it differ from
        // the plain one.
        driver::FocusOn(Find<ControlScrollBar>("Pump1"));
        // The copy shares icon, icon size and place with BitBtn1 but is not a default button.
        // Being on the stack, it leaves Board's children when the test returns, before the form is
        // destroyed.
        QPushButton plain(QStringLiteral("OK"), Find("Board"));
        plain.setIcon(Find<OkButton>("BitBtn1")->icon());
        plain.setIconSize(Find<OkButton>("BitBtn1")->iconSize());
        plain.setGeometry(Find<OkButton>("BitBtn1")->geometry());
        for (OkButton* button : {Find<OkButton>("BitBtn1"), Find<OkButton>("BitBtnDied")}) {
            QVERIFY(button->isDefault());
            button->show();
            QVERIFY(button->grab().toImage() != plain.grab().toImage());
        }
    }

    // "No page size": the thumb is a square of the bar's width, whatever the
    // page step, and what is drawn there is what a click hits.
    void theThumbIsASmallSquareAtEveryPosition_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("top");
        QTest::newRow("top") << 0 << 17;
        // The bar is 120 high with a 17 pixel button at each end, which leaves 120 - 3 * 17 = 69
        // pixels of travel for the thumb. Half of that is 34.5, rounded up to 35, so the thumb's
        // top is at 52; at the bottom it is at 86.
        QTest::newRow("middle") << 50 << 17 + 35;
        QTest::newRow("bottom") << 100 << 120 - 17 - 17;
    }

    void theThumbIsASmallSquareAtEveryPosition()
    {
        QFETCH(int, position);
        QFETCH(int, top);
        form->Run().BitBtn1Click();
        form->Run().Pause1Click();
        ControlScrollBar* bar = Find<ControlScrollBar>("Rods");
        bar->setValue(position);
        const QStyleOptionSlider option = BarOption(bar);
        const QRect thumb = BarPart(bar, QStyle::SC_ScrollBarSlider);
        QCOMPARE(thumb, QRect(0, top, 17, 17));
        const QImage shot = bar->grab().toImage();
        const QRgb outline = EdgeShade(DarkPalette()).rgb();
        // The corner columns 0 and 16 are left out; only the edge between them must have the
        // outline's colour.
        for (int x = 1; x < 16; ++x) {
            QCOMPARE(shot.pixel(x, thumb.top()), outline);
            QCOMPARE(shot.pixel(x, thumb.bottom()), outline);
        }
        QCOMPARE(bar->style()->hitTestComplexControl(QStyle::CC_ScrollBar, &option, thumb.center(), bar),
                 QStyle::SC_ScrollBarSlider);
        // A press just outside the thumb is a page step, so the thumb ends there.
        const QPoint beside = position == 0 ? thumb.bottomLeft() + QPoint(8, 1) : thumb.topLeft() + QPoint(8, -1);
        // At position 0 there is no room above the thumb, so the click lands just below it, at y
        // 34, and the value goes from 0 to 5. At 50 it lands at y 51, one above the thumb, and the
        // value drops to 45.
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, beside);
        QCOMPARE(bar->value(), position == 0 ? 5 : position - 5);
    }

    // Qt's stock menu (Scroll here, Top, Bottom ...) would open a menu loop
    // under which the days run on.
    void noContextMenuOpens_data()
    {
        QTest::addColumn<QString>("name");
        for (const char* name : {"Pump1", "Rods", "Pump2", "memAbout", "BitBtn1", "Panel5", "TxtDay"})
            QTest::newRow(name) << name;
    }

    void noContextMenuOpens()
    {
        QFETCH(QString, name);
        if (name == QLatin1String("Pump1") || name == QLatin1String("Rods") || name == QLatin1String("Pump2")) {
            form->Run().BitBtn1Click();
            form->Run().Pause1Click();
        }
        auto* widget = Find("Board")->findChild<QWidget*>(name);
        QStringList opened;
        QTimer poll;
        connect(&poll, &QTimer::timeout, [&] {
            // Closing the popup also ends any menu loop, so a menu that does open fails the test
            // instead of hanging it.
            if (QWidget* popup = QApplication::activePopupWidget()) {
                opened << popup->metaObject()->className();
                popup->close();
            }
        });
        poll.start(1);
        const int position = Find<ControlScrollBar>("Rods")->value();
        QTest::mouseClick(widget, Qt::RightButton, Qt::NoModifier, widget->rect().center());
        // The click covers the mouse; this event is what the keyboard's menu key would send.
        QContextMenuEvent key(QContextMenuEvent::Keyboard, widget->rect().center(),
                              widget->mapToGlobal(widget->rect().center()));
        QApplication::sendEvent(widget, &key);
        // A popup that opens without blocking is only noticed by the timer, so the event loop gets
        // time to run it.
        QTest::qWait(20);
        QCOMPARE(opened, QStringList());
        // The right click must not move the rods either.
        QCOMPARE(Find<ControlScrollBar>("Rods")->value(), position);
    }

    // The sizes in the layout are those of the design font; bold labels were
    // drawn as wide as plain text. DejaVu's wide "<" and ">" make the reserve
    // label the furthest off.
    void everyLabelIsAboutAsWideAsTheLayoutDrewIt_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("width");
        const struct {
            const char* name;
            int width;
        } rows[] = {
            {"Day", 8},     {"TxtDay", 30},  {"TxtPwrN", 76},    {"PwrNow", 16},      {"TxtAvgPwr", 101},
            {"AvgPwr", 16}, {"TxtWrnC", 66}, {"TxtResLiq", 103}, {"TxtResLiq2", 100}, {"ResL1", 42},
            {"ResL2", 42},  {"Label3", 32},  {"P2V", 25},        {"P1V", 25},         {"TtureA", 41},
            {"TxtRea", 50}, {"TxtWrnA", 50}, {"Label1", 24},     {"TtureB1", 51},     {"TTureB2", 55},
            {"TxtHE", 103}, {"TxtWrnB", 50}, {"Label2", 24},     {"TtureC", 42},      {"TxtTurb", 49},
            {"TtureD", 43}, {"TxtCool", 49}, {"TxtTower", 39},   {"TxtWrnD", 50},     {"Label4", 24},
        };
        for (const auto& row : rows)
            QTest::newRow(row.name) << row.name << row.width;
    }

    void everyLabelIsAboutAsWideAsTheLayoutDrewIt()
    {
        QFETCH(QString, name);
        QFETCH(int, width);
        // The layout texts, as P1V and P2V read before start-up set them.
        auto* label = Find("Board")->findChild<AutoSizeLabel*>(name);
        // findChild gives null for a name that is not there or is not an AutoSizeLabel, so this
        // comes before the first use.
        QVERIFY(label);
        if (name == QLatin1String("P1V") || name == QLatin1String("P2V"))
            label->SetCaption(name);
        // Six pixels either way are allowed for the font in use: TxtPwrN, drawn 76 wide, passes
        // from 70 to 82.
        QVERIFY2(std::abs(label->width() - width) <= 6, qPrintable(QStringLiteral("%1 pixels wide in %2, drawn %3")
                                                                       .arg(label->width())
                                                                       .arg(QFontInfo(label->font()).family())
                                                                       .arg(width)));
    }

    void stationLabelsKeepClearOfTheirBevels()
    {
        for (const QLabel* label :
             {Find<AutoSizeLabel>("TxtRea"), Find<AutoSizeLabel>("TxtWrnA"), Find<AutoSizeLabel>("Label1"),
              Find<AutoSizeLabel>("TxtHE"), Find<AutoSizeLabel>("TxtWrnB"), Find<AutoSizeLabel>("Label2"),
              Find<AutoSizeLabel>("TxtTurb"), Find<AutoSizeLabel>("TxtCool"), Find<AutoSizeLabel>("TxtTower"),
              Find<AutoSizeLabel>("TxtWrnD"), Find<AutoSizeLabel>("Label4")}) {
            // The cast is unchecked, so every label listed here must have a QFrame as its direct
            // parent.
            const auto* panel = static_cast<const QFrame*>(label->parentWidget());
            // Both rectangles are in the panel's coordinates, and contentsRect leaves out the
            // frame. The strict comparison keeps at least one free column between the text and the
            // bevel.
            QVERIFY2(label->geometry().right() < panel->contentsRect().right(), qPrintable(label->objectName()));
        }
    }
};

int main(int argc, char** argv)
{
    QApplication::setPalette(DarkPalette());
    Application application(argc, argv);
    // Declared after the application, so the test and any widgets it still holds are destroyed
    // first, as Qt requires.
    Look test;
    return QTest::qExec(&test, argc, argv);
}
#include "look_test.moc"
