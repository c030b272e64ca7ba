// The window as it opens: the About text over the board, a fresh plant
// waiting, every control at its place in its look, and the keyboard order.
#include <QAccessible>
#include <QGuiApplication>
#include <QScreen>
#include <QtTest>

#include "game_driver.h"
#include "message_catcher.h"
#include "test_main.h"

using driver::Press;

class StartUp : public QObject {
    Q_OBJECT

    std::unique_ptr<TKRN05f1> form;
    std::unique_ptr<MessageCatcher> catcher;

private slots:
    void init()
    {
        form = driver::StartGame();
        catcher = std::make_unique<MessageCatcher>(form->Timer1);
    }

    void cleanup()
    {
        QVERIFY2(catcher->messages.isEmpty(), qPrintable(catcher->Texts().join('|')));
        catcher.reset();
        form.reset();
    }

    void opensBehindTheAboutTextWithThePlantWaiting()
    {
        QVERIFY(form->memAbout->isVisible());
        QVERIFY(form->BitBtn1->isVisible());
        QCOMPARE(form->memAbout->geometry(), QRect(16, 36, 490, 365));
        QVERIFY(!form->Timer1->Enabled());
        QCOMPARE(form->Timer1->Interval(), 800);
        QVERIFY(!form->memDied->isVisible());
        QVERIFY(!form->BitBtnDied->isVisible());
        const plant::PlantState& s = form->Plant().state;
        QCOMPARE(s.DayNo, 1);
        QCOMPARE(s.Reserve1, 200);
        QCOMPARE(s.Reserve2, 200);
        QCOMPARE(s.RunInterval, 800);
        QVERIFY(!s.SingleStepping);
        for (const QScrollBar* bar : {form->Pump1, form->Rods, form->Pump2})
            QCOMPARE(bar->value(), 100);
    }

    void theCaptionAndBannerAreSetAtStartUp()
    {
        QCOMPARE(form->windowTitle(), QStringLiteral("Kelvara: run a small power plant!"));
        QCOMPARE(form->Panel5->Caption(), QStringLiteral("Kelvara, ver 29 Dec 08"));
    }

    void theWindowIsCentredByItsClientSize()
    {
        QCOMPARE(form->Board->size(), QSize(TKRN05f1::ClientWidth, TKRN05f1::ClientHeight));
        const QRect screen = form->screen()->availableGeometry();
        QCOMPARE(form->pos(), QPoint(screen.x() + screen.width() / 2 - 507 / 2, screen.y() + screen.height() / 2 - 419 / 2));
    }

    void readoutsShowTheirLayoutTextsUntilTheFirstDay_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("visible");
        const struct {
            const char* name;
            const char* text;
            bool visible;
        } rows[] = {
            {"Day", "1", true},          {"P1V", "0", true},          {"P2V", "0", true},
            {"PwrNow", "  --", true},    {"AvgPwr", "   -", true},    {"ResL1", "ResL1", true},
            {"ResL2", "ResL2", true},    {"TtureA", "TtureA", true},  {"TtureB1", "TtureB1", true},
            {"TTureB2", "TTureB2", true}, {"TtureC", "TtureC", true}, {"TtureD", "TtureD", true},
            {"TxtWrnA", "Too Hot", false}, {"TxtWrnB", "Too Hot", false}, {"TxtWrnC", "Too High !", false},
            {"TxtWrnD", "Too Hot", false}, {"Label1", "800", true},   {"Label2", "500", true},
            {"Label3", "2000", true},    {"Label4", "300", true},     {"TxtResLiq", "<--  Reserve  -->", true},
            {"TxtResLiq2", " Liquid  in Loop", true}, {"TxtHE", "Heat Exchanger", true},
        };
        for (const auto& row : rows)
            QTest::newRow(row.name) << row.name << row.text << row.visible;
    }

    void readoutsShowTheirLayoutTextsUntilTheFirstDay()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(bool, visible);
        auto* label = form->Board->findChild<QLabel*>(name);
        QVERIFY(label);
        QCOMPARE(label->text(), text);
        QCOMPARE(label->isVisible(), visible);
        // A label is as wide as its text, so nothing of it is clipped.
        QVERIFY(label->width() >= label->fontMetrics().horizontalAdvance(text));
    }

    void controlsSitAtTheirPlaces_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("place");
        const struct {
            const char* name;
            QRect place;
        } rows[] = {
            {"Panel5", {112, 8, 281, 25}},   {"Pump1", {161, 40, 17, 120}},  {"Rods", {33, 168, 17, 120}},
            {"Pump2", {305, 40, 17, 120}},   {"Panel1", {72, 192, 81, 97}},  {"Panel2", {176, 192, 129, 97}},
            {"Panel3", {336, 192, 73, 65}},  {"Panel4", {432, 192, 65, 89}}, {"BitBtn1", {216, 360, 89, 33}},
            {"BitBtnDied", {360, 352, 89, 33}},
            // Labels keep their top-left corner; their size follows the text.
            {"Day", {64, 48, 0, 0}},         {"TxtPwrN", {272, 168, 0, 0}},  {"ResL2", {312, 296, 0, 0}},
            {"TtureB1", {8, 8, 0, 0}},       {"TTureB2", {96, 8, 0, 0}},     {"Label4", {16, 28, 0, 0}},
        };
        for (const auto& row : rows)
            QTest::newRow(row.name) << row.name << row.place;
    }

    void controlsSitAtTheirPlaces()
    {
        QFETCH(QString, name);
        QFETCH(QRect, place);
        auto* widget = form->Board->findChild<QWidget*>(name);
        QVERIFY(widget);
        QCOMPARE(widget->pos(), place.topLeft());
        if (!place.size().isNull())
            QCOMPARE(widget->size(), place.size());
    }

    void theEnlargedAboutTextCoversEveryStationAndReadout()
    {
        const QRect about = form->memAbout->geometry();
        for (QWidget* covered : {static_cast<QWidget*>(form->Day), static_cast<QWidget*>(form->AvgPwr),
                                 static_cast<QWidget*>(form->PwrNow), static_cast<QWidget*>(form->ResL1),
                                 static_cast<QWidget*>(form->ResL2), static_cast<QWidget*>(form->P1V),
                                 static_cast<QWidget*>(form->P2V), static_cast<QWidget*>(form->Pump1),
                                 static_cast<QWidget*>(form->Rods), static_cast<QWidget*>(form->Pump2),
                                 static_cast<QWidget*>(form->Panel1), static_cast<QWidget*>(form->Panel2),
                                 static_cast<QWidget*>(form->Panel3), static_cast<QWidget*>(form->Panel4)}) {
            const QPoint centre = covered->mapTo(form->Board, covered->rect().center());
            QVERIFY2(about.contains(centre), qPrintable(covered->objectName()));
            QWidget* top = form->Board->childAt(centre);
            QCOMPARE(top, form->memAbout);
        }
        const QPoint button = form->BitBtn1->geometry().center();
        QCOMPARE(form->Board->childAt(button), form->BitBtn1);
    }

    void theWreckNoticeButtonLiesAboveTheWreckNotice()
    {
        form->ShowWreckNotice(plant::WreckNoticePlace);
        QCOMPARE(form->Board->childAt(form->BitBtnDied->geometry().center()), form->BitBtnDied);
        // The notice covers the reserve readouts.
        QCOMPARE(form->Board->childAt(form->ResL1->geometry().center()), form->memDied);
    }

    void labelsLieBelowTheControlsBesideThem()
    {
        // Qt stacks siblings in the order of the children list.
        for (QWidget* windowed : {static_cast<QWidget*>(form->Panel5), static_cast<QWidget*>(form->Pump1),
                                  static_cast<QWidget*>(form->Pump2), static_cast<QWidget*>(form->Rods)}) {
            const QList<QWidget*> siblings = form->Board->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
            const qsizetype at = siblings.indexOf(windowed);
            for (qsizetype i = at + 1; i < siblings.size(); ++i)
                QVERIFY2(!dynamic_cast<AutoSizeLabel*>(siblings[i]),
                         qPrintable(siblings[i]->objectName() + " over " + windowed->objectName()));
        }
    }

    void theFocusStartsOnPump1AndTabFollowsThePlayOrder()
    {
        QCOMPARE(QApplication::focusWidget(), form->Pump1);
        const QWidget* order[] = {form->Rods, form->Pump2, form->memAbout, form->BitBtn1, form->Pump1};
        for (const QWidget* next : order) {
            Press(Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), next);
        }
        // With the wreck notice up, its memo and button follow BitBtn1.
        form->ShowWreckNotice(plant::WreckNoticePlace);
        driver::FocusOn(form->BitBtn1);
        Press(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), form->memDied);
        Press(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), form->BitBtnDied);
    }

    void scrollBarsTakeFocusAndShowTheCrossHair()
    {
        for (const ControlScrollBar* bar : {form->Pump1, form->Rods, form->Pump2}) {
            QCOMPARE(bar->focusPolicy(), Qt::StrongFocus);
            QCOMPARE(bar->cursor().shape(), Qt::CrossCursor);
            QCOMPARE(bar->orientation(), Qt::Vertical);
            QCOMPARE(bar->singleStep(), 1);
            QCOMPARE(bar->pageStep(), 5);
            QCOMPARE(bar->minimum(), 0);
            QCOMPARE(bar->maximum(), 100);
        }
    }

    void warningsAreRedBoldAndLimitsYellowBold()
    {
        for (const QLabel* warning : {form->TxtWrnA, form->TxtWrnB, form->TxtWrnC, form->TxtWrnD}) {
            QCOMPARE(warning->palette().color(QPalette::WindowText), QColor(Qt::red));
            QVERIFY(warning->font().bold());
            QCOMPARE(warning->font().pixelSize(), 13);
        }
        for (const QLabel* limit : {form->Label1, form->Label2, form->Label3, form->Label4}) {
            QCOMPARE(limit->palette().color(QPalette::WindowText), QColor(Qt::yellow));
            QVERIFY(limit->font().bold());
        }
        QVERIFY(form->memAbout->font().bold());
        QVERIFY(!form->memDied->font().bold());
        QVERIFY(!form->Day->font().bold());
        QCOMPARE(form->Day->font().pixelSize(), 13);
    }

    void theMemosHoldTheirTexts()
    {
        const QStringList about = form->memAbout->Text().split('\n');
        QCOMPARE(about.size(), 20);
        QVERIFY(about.first().contains(QStringLiteral("Kelvara")));
        QCOMPARE(form->memDied->Text().split('\n'),
                 QStringList({"Oh Dear....", "", "You seem to have wrecked the power plant.", "",
                              "I hope you didn't blow it up!!!!", "", "When you click OK, a new game will begin."}));
        for (const Memo* memo : {form->memAbout, form->memDied})
            QCOMPARE(memo->focusPolicy(), Qt::StrongFocus);
        // Every line of the About text fits the enlarged memo, and all twenty
        // lines clear its OK button.
        const QFontMetrics metrics(form->memAbout->font());
        const QRect inside = form->memAbout->TextRect();
        for (const QString& line : about)
            QVERIFY2(metrics.horizontalAdvance(line) < inside.width(), qPrintable(line));
        const QRect text = metrics.boundingRect(inside, Qt::AlignLeft | Qt::AlignTop, form->memAbout->Text());
        QVERIFY(form->memAbout->mapTo(form->Board, text.bottomLeft()).y() < form->BitBtn1->y());
    }

    void theMenuHasSixItemsWithAccessKeysAndNoSubmenus()
    {
        QStringList captions;
        for (const QAction* action : form->MainMenu1->actions()) {
            captions << action->text();
            QVERIFY(!action->menu());
        }
        QCOMPARE(captions, QStringList({"&Quit", "&New", "&Pause", "&Resume", "&Single Step", "&About"}));
    }

    void everyControlHasAnAccessibleNameAndEveryReadoutADescription()
    {
        for (QWidget* widget : form->Board->findChildren<QWidget*>()) {
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
            QVERIFY2(accessible, qPrintable(widget->objectName()));
            QVERIFY2(!accessible->text(QAccessible::Name).isEmpty(), qPrintable(widget->objectName()));
        }
        for (const QLabel* readout : {form->Day, form->PwrNow, form->AvgPwr, form->ResL1, form->ResL2, form->P1V,
                                      form->P2V, form->TtureA, form->TtureB1, form->TTureB2, form->TtureC,
                                      form->TtureD})
            QVERIFY2(!readout->accessibleDescription().isEmpty(), qPrintable(readout->objectName()));
        QCOMPARE(form->TtureA->accessibleName(), QStringLiteral("Reactor temperature"));
        QCOMPARE(form->P1V->accessibleName(), QStringLiteral("Pump 1 speed"));
    }
};

KELVARA_TEST_MAIN(StartUp)
#include "start_up_test.moc"
