// SPDX-License-Identifier: MIT
// Every text on the board reads at 4.5:1 or more against what it stands on,
// under each desktop palette of schemes.h, measured from
// the window's pixels: the background is the commonest colour in the text's
// box, the text the most contrasting colour among those that cover a fair
// share of the rest.
#include <algorithm>
#include <functional>
#include <map>
#include <vector>

#include <QtTest>

#include "game_test.h"
#include "kit/board_palette.h"
#include "schemes.h"
#include "window_driver/test_main.h"

namespace {

double ContrastOf(QRgb one, QRgb other) { return run::Contrast(ToRgb(QColor(one)), ToRgb(QColor(other))); }

struct Measured {
    QRgb background;
    QRgb text;
    double contrast;
};

// Antialiasing spreads a glyph over many shades, so the text's colour is
// the one that a fifth of the glyph's pixels reach or pass in contrast: its
// fill or its outline, not its softened edge. A button's gradient, a shade
// or two off the background, is no glyph.
Measured Measure(const QImage& shot, const QRect& box)
{
    std::map<QRgb, int> counts;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            ++counts[shot.pixel(x, y) | 0xff000000];
    const QRgb background =
        std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) { return a.second < b.second; })->first;
    std::vector<std::pair<double, QRgb>> glyph;
    for (const auto& [colour, count] : counts)
        if (ContrastOf(colour, background) >= 1.25)
            glyph.insert(glyph.end(), count, {ContrastOf(colour, background), colour});
    if (glyph.empty())
        return {background, background, 1.0};
    std::sort(glyph.begin(), glyph.end(), std::greater<>());
    const auto& [contrast, colour] = glyph[glyph.size() / 5];
    return {background, colour, contrast};
}

}  // namespace

class TextContrast : public GameTest {
    Q_OBJECT

private slots:
    void cleanupTestCase() { QApplication::setPalette(BoardPalette()); }

    void everyTextReads_data()
    {
        QTest::addColumn<QPalette>("scheme");
        QTest::addColumn<QString>("name");
        // Readouts, station names, the banner, the menu, both memos and their
        // buttons, the warnings, the limits and a pump readout above 89.
        const char* texts[] = {"Day",      "PwrNow",  "ResL1",   "TtureA",  "TtureB1", "P2V",       "TxtDay",
                               "TxtRea",   "TxtHE",   "TxtTurb", "TxtCool", "Panel5",  "Quit1",     "SingleStep1",
                               "memAbout", "BitBtn1", "memDied", "TxtWrnA", "TxtWrnB", "TxtWrnC",   "TxtWrnD",
                               "Label1",   "Label2",  "Label3",  "Label4",  "P1V",     "BitBtnDied"};
        for (const auto& scheme : schemes::All())
            for (const char* text : texts)
                QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(scheme.name, QLatin1String(text))))
                    << scheme.palette << QString::fromLatin1(text);
    }

    void everyTextReads()
    {
        QFETCH(QPalette, scheme);
        QFETCH(QString, name);
        QApplication::setPalette(scheme);
        QCoreApplication::processEvents();
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        if (name != QLatin1String("memAbout") && name != QLatin1String("BitBtn1")) {
            form->Run().BitBtn1Click();
            form->Run().Pause1Click();
            Find<ControlScrollBar>("Pump1")->setValue(0);
            Find<ControlScrollBar>("Pump2")->setValue(60);
            form->Run().Timer1Timer();
            // A warning up at every station, and pump 1 at 100.
            form->SetWarnings({true, true, true, true});
        }
        if (name == QLatin1String("memDied") || name == QLatin1String("BitBtnDied"))
            form->ShowWreckNotice(run::layout::Named("memDied").place);

        QRect box;
        if (QAction* item = Find<QMenuBar>("MainMenu1")->findChild<QAction*>(name)) {
            box = Find<QMenuBar>("MainMenu1")->actionGeometry(item).translated(Find<QMenuBar>("MainMenu1")->pos());
        } else {
            QWidget* widget = form->findChild<QWidget*>(name);
            QVERIFY(widget);
            QVERIFY(widget->isVisible());
            // Inside a memo's or a panel's bevel; a button's "OK", which
            // stands right of the middle, after the check mark.
            QRect inside = widget->rect();
            if (auto* frame = qobject_cast<QFrame*>(widget))
                inside = frame->contentsRect();
            if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
                const QFontMetrics metrics = button->fontMetrics();
                inside = QRect(inside.center().x() - 2, inside.center().y() - metrics.ascent() / 2 - 2,
                               metrics.horizontalAdvance(button->text()) + 8, metrics.ascent() + 4);
            }
            box = QRect(widget->mapTo(form.get(), inside.topLeft()), inside.size());
        }
        const Measured seen = Measure(form->grab().toImage(), box);
        QVERIFY2(seen.contrast >= run::ReadableContrast,
                 qPrintable(QStringLiteral("%1 on %2: %3:1")
                                .arg(QColor(seen.text).name(), QColor(seen.background).name())
                                .arg(seen.contrast, 0, 'f', 2)));
        qInfo("%s on %s: %.2f:1", qPrintable(QColor(seen.text).name()), qPrintable(QColor(seen.background).name()),
              seen.contrast);
    }
};

KELVARA_TEST_MAIN(TextContrast)
#include "contrast_test.moc"
