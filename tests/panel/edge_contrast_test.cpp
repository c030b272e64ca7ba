// SPDX-License-Identifier: MIT
// Every part of the board that is not text shows at 3:1 or more against what it sits on, measured from the window's
// pixels.
//
// Under each desktop palette of schemes.h: each bar against the face, each
// thumb against its track, the arrows idle and held, the focus marks, the
// station boxes and the banner, the OK buttons against their memos and the
// menu's highlight by pointer and by keyboard. A part shows by its edge or
// by its fill, whichever stands out more from the pixel just outside it.
#include <algorithm>
#include <map>

#include <QStyle>
#include <QtTest>

#include "game_test.h"
#include "schemes.h"
#include "window_driver/bar_parts.h"
#include "window_driver/test_main.h"

namespace {

constexpr double ShowingContrast = 3.0;

QRgb At(const QImage& shot, QPoint point) { return shot.pixel(point) | 0xff000000; }

double ContrastOf(QRgb one, QRgb other) { return run::Contrast(ToRgb(QColor(one)), ToRgb(QColor(other))); }

struct Seen {
    QRgb part;
    QRgb ground;
    double contrast;
};

// Walking in from `outside` by `step`: the two outermost pixels, the edge,
// and a pixel four in, the fill; the better of them against the ground.
Seen Side(const QImage& shot, QPoint outside, QPoint step)
{
    const QRgb ground = At(shot, outside);
    Seen best{ground, ground, 1.0};
    for (const int in : {1, 2, 4}) {
        const QRgb part = At(shot, outside + step * in);
        if (const double contrast = ContrastOf(part, ground); contrast > best.contrast)
            best = {part, ground, contrast};
    }
    return best;
}

Seen Pair(const QImage& shot, QPoint part, QPoint ground)
{
    return {At(shot, part), At(shot, ground), ContrastOf(At(shot, part), At(shot, ground))};
}

// The commonest colour in a box.
QRgb Commonest(const QImage& shot, const QRect& box)
{
    std::map<QRgb, int> counts;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            ++counts[At(shot, {x, y})];
    return std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) { return a.second < b.second; })->first;
}

}  // namespace

class EdgeContrast : public GameTest {
    Q_OBJECT

    QRect InForm(QWidget* widget, QRect rect) const
    {
        return QRect(widget->mapTo(form.get(), rect.topLeft()), rect.size());
    }

    QImage Shot() const
    {
        QCoreApplication::processEvents();
        return form->grab().toImage();
    }

    void Check(const QString& what, const Seen& seen)
    {
        qInfo("%s: %s on %s %.2f:1", qPrintable(what), qPrintable(QColor(seen.part).name()),
              qPrintable(QColor(seen.ground).name()), seen.contrast);
        if (seen.contrast < ShowingContrast)
            failures_ << QStringLiteral("%1: %2 on %3 %4:1")
                             .arg(what, QColor(seen.part).name(), QColor(seen.ground).name())
                             .arg(seen.contrast, 0, 'f', 2);
    }

    // The four sides of a box, each from the pixel just outside its middle.
    void Sides(const QString& what, const QImage& shot, const QRect& box, bool all)
    {
        const int midX = box.center().x();
        const int midY = box.center().y();
        Check(what + QStringLiteral(" bottom"), Side(shot, {midX, box.bottom() + 1}, {0, -1}));
        Check(what + QStringLiteral(" right"), Side(shot, {box.right() + 1, midY}, {-1, 0}));
        if (!all)
            return;
        Check(what + QStringLiteral(" top"), Side(shot, {midX, box.top() - 1}, {0, 1}));
        Check(what + QStringLiteral(" left"), Side(shot, {box.left() - 1, midY}, {1, 0}));
    }

    void OkButtonSides(const QString& name, const QImage& shot, QWidget* button, bool bottom)
    {
        const QRect box = InForm(button, button->rect());
        Check(name + QStringLiteral(" top"), Side(shot, {box.center().x(), box.top() - 1}, {0, 1}));
        Check(name + QStringLiteral(" left"), Side(shot, {box.left() - 1, box.center().y()}, {1, 0}));
        Check(name + QStringLiteral(" right"), Side(shot, {box.right() + 1, box.center().y()}, {-1, 0}));
        if (bottom)
            Check(name + QStringLiteral(" bottom"), Side(shot, {box.center().x(), box.bottom() + 1}, {0, -1}));
    }

    QStringList failures_;

private slots:
    void cleanupTestCase() { QApplication::setPalette(BoardPalette()); }

    void everyPartShows_data()
    {
        QTest::addColumn<QPalette>("scheme");
        QTest::addColumn<bool>("allEdges");
        for (const auto& scheme : schemes::All())
            QTest::newRow(qPrintable(scheme.name)) << scheme.palette << scheme.allEdges;
    }

    void everyPartShows()
    {
        QFETCH(QPalette, scheme);
        QFETCH(bool, allEdges);
        failures_.clear();
        QApplication::setPalette(scheme);
        QCoreApplication::processEvents();
        form->show();
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));

        // The About memo and its button first, then the board at play.
        QImage shot = Shot();
        // It stands on its memo's lower bevel, so its bottom is not on the memo.
        OkButtonSides(QStringLiteral("BitBtn1"), shot, Find<OkButton>("BitBtn1"), false);
        Find<OkButton>("BitBtn1")->setFocus();
        shot = Shot();
        {
            const QPoint corner = InForm(Find<OkButton>("BitBtn1"), Find<OkButton>("BitBtn1")->rect()).topLeft();
            Check(QStringLiteral("BitBtn1 focus mark"), Pair(shot, corner + QPoint(14, 4), corner + QPoint(14, 6)));
        }

        form->Run().BitBtn1Click();
        form->Run().Pause1Click();
        QScrollBar* bars[] = {Find<ControlScrollBar>("Pump1"), Find<ControlScrollBar>("Rods"),
                              Find<ControlScrollBar>("Pump2")};
        for (QScrollBar* bar : bars)
            bar->setValue(50);
        form->setFocus();
        shot = Shot();
        for (QScrollBar* bar : bars) {
            const QString name = bar->objectName();
            const QRect whole = InForm(bar, bar->rect());
            const int side = whole.width();
            // The bar's long sides beside its track, a quarter of the way down.
            const int trackY = whole.top() + whole.height() / 4;
            Check(name + QStringLiteral(" left"), Side(shot, {whole.left() - 1, trackY}, {1, 0}));
            Check(name + QStringLiteral(" right"), Side(shot, {whole.right() + 1, trackY}, {-1, 0}));
            Check(name + QStringLiteral(" top"), Side(shot, {whole.center().x(), whole.top() - 1}, {0, 1}));
            Check(name + QStringLiteral(" bottom"), Side(shot, {whole.center().x(), whole.bottom() + 1}, {0, -1}));
            const QRect thumb = InForm(bar, BarPart(bar, QStyle::SC_ScrollBarSlider));
            Check(name + QStringLiteral(" thumb top"), Side(shot, {thumb.center().x(), thumb.top() - 1}, {0, 1}));
            Check(name + QStringLiteral(" thumb bottom"),
                  Side(shot, {thumb.center().x(), thumb.bottom() + 1}, {0, -1}));
            for (const auto& [what, top] : {std::pair{"up", whole.top()}, std::pair{"down", whole.bottom() + 1 - side}})
                Check(name + QStringLiteral(" %1 arrow").arg(QLatin1String(what)),
                      Pair(shot, {whole.left() + side / 2, top + side / 2}, {whole.left() + 3, top + 3}));
        }
        for (QWidget* box : {Find("Panel5"), Find("Panel1"), Find("Panel2"), Find("Panel3"), Find("Panel4")})
            Sides(box->objectName(), shot, InForm(box, box->rect()), allEdges);

        // Held arrows, and the focus mark on a thumb idle and held.
        for (QScrollBar* bar : bars) {
            const QString name = bar->objectName();
            const int side = bar->width();
            for (const auto& [what, top] : {std::pair{"up", 0}, std::pair{"down", bar->height() - side}}) {
                const QPoint centre(side / 2, top + side / 2);
                const QPoint corner = bar->mapTo(form.get(), QPoint(0, top));
                const QRgb idle = At(Shot(), corner + QPoint(3, 3));
                QTest::mousePress(bar, Qt::LeftButton, {}, centre);
                shot = Shot();
                // Held, it is drawn held.
                QVERIFY(At(shot, corner + QPoint(3, 3)) != idle);
                Check(name + QStringLiteral(" held %1 arrow").arg(QLatin1String(what)),
                      Pair(shot, corner + QPoint(side / 2, side / 2), corner + QPoint(3, 3)));
                QTest::mouseRelease(bar, Qt::LeftButton, {}, centre);
                bar->setValue(50);
            }
            bar->setFocus();
            QVERIFY(bar->hasFocus());
            const QRect thumb = BarPart(bar, QStyle::SC_ScrollBarSlider);
            const QPoint corner = bar->mapTo(form.get(), thumb.topLeft());
            shot = Shot();
            Check(name + QStringLiteral(" focus mark"), Pair(shot, corner + QPoint(3, 3), corner + QPoint(5, 5)));
            QTest::mousePress(bar, Qt::LeftButton, {}, thumb.center());
            shot = Shot();
            Check(name + QStringLiteral(" focus mark held"), Pair(shot, corner + QPoint(3, 3), corner + QPoint(5, 5)));
            QTest::mouseRelease(bar, Qt::LeftButton, {}, thumb.center());
        }

        // The menu's highlight, by pointer and by keyboard, on an item against
        // the bar's end, which no item covers.
        QMenuBar* menu = Find<QMenuBar>("MainMenu1");
        const QRect item = menu->actionGeometry(Find<QAction>("Pause1"));
        const QPoint ground = menu->mapTo(form.get(), QPoint(menu->width() - 3, menu->height() / 2));
        const auto highlight = [&](const QString& what) {
            shot = Shot();
            const QRect inForm = InForm(menu, item);
            const QRgb fill = Commonest(shot, inForm);
            const Seen byFill{fill, At(shot, ground), ContrastOf(fill, At(shot, ground))};
            const Seen byEdge = Pair(shot, {inForm.left(), inForm.center().y()}, ground);
            Check(what, byFill.contrast >= byEdge.contrast ? byFill : byEdge);
        };
        // Straight to the bar: QTest's pointer moves reach no widget on the
        // offscreen platform.
        QMouseEvent move(QEvent::MouseMove, item.center(), menu->mapToGlobal(item.center()), Qt::NoButton, Qt::NoButton,
                         {});
        QCoreApplication::sendEvent(menu, &move);
        QCOMPARE(menu->activeAction(), Find<QAction>("Pause1"));
        highlight(QStringLiteral("menu highlight by pointer"));
        QTest::mouseMove(form.get(), QPoint(form->width() - 2, form->height() - 2));
        menu->setActiveAction(nullptr);
        QTest::keyClick(form.get(), Qt::Key_Alt);
        QTest::keyClick(menu, Qt::Key_Right);
        QTest::keyClick(menu, Qt::Key_Right);
        QCOMPARE(menu->activeAction(), Find<QAction>("Pause1"));
        highlight(QStringLiteral("menu highlight by keyboard"));
        QTest::keyClick(menu, Qt::Key_Escape);

        // The wreck notice's button on its memo.
        form->ShowWreckNotice(run::layout::Named("memDied").place);
        shot = Shot();
        OkButtonSides(QStringLiteral("BitBtnDied"), shot, Find<OkButton>("BitBtnDied"), true);

        QVERIFY2(failures_.isEmpty(), qPrintable(failures_.join(QStringLiteral("; "))));
    }
};

KELVARA_TEST_MAIN(EdgeContrast)
#include "edge_contrast_test.moc"
