// SPDX-License-Identifier: MIT
// Tests of the application icon.
#include "icon/app_icon.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>

#include <gtest/gtest.h>

namespace {

// Draws the icon at each size in kAppIconSizes and judges it by its pixels: how much of the square
// is opaque, how far the opaque part reaches and what colours its parts have. The pixel helpers
// share the threshold below, so soft edges at or under it count as empty. Two of the QIcon tests
// then take DrawAppIcon as their reference and compare the icon's pixmaps with it pixel for pixel.
constexpr int kSolid = 128;

QRect SolidBounds(const QImage& image)
{
    // Starts as a null rectangle, which a union ignores, so the first solid pixel sets the bounds.
    // An image without one returns width 0 and fails the callers' minimum widths.
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > kSolid)
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

double SolidShare(const QImage& image)
{
    int solid = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            solid += qAlpha(image.pixel(x, y)) > kSolid;
    return double(solid) / (image.width() * image.height());
}

// Mean colour of the solid pixels in one part of the icon, given in
// fractions of its side.
QColor MeanColour(const QImage& image, QRectF part)
{
    // The width scales both axes, so the image must be square.
    const int n = image.width();
    // Fractions are cut down to whole pixels: at 16, the steam's part starts at x 9 (9.92), y 1
    // (1.28) and is 3 by 2. The minimum of 1 keeps a thin part from vanishing at small sizes.
    const QRect area(int(part.x() * n), int(part.y() * n), qMax(1, int(part.width() * n)),
                     qMax(1, int(part.height() * n)));
    double r = 0, g = 0, b = 0;
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = QColor::fromRgba(image.pixel(x, y));
            if (c.alpha() <= kSolid)
                continue;
            r += c.redF();
            g += c.greenF();
            b += c.blueF();
            ++count;
        }
    // An invalid colour tells the caller that the part held no solid pixel, and avoids dividing by
    // zero.
    if (count == 0)
        return {};
    return QColor::fromRgbF(float(r / count), float(g / count), float(b / count));
}

TEST(DrawAppIcon, FillsASquareOnATransparentGroundAtEverySize)
{
    for (int n : kAppIconSizes) {
        SCOPED_TRACE(n);
        const QImage image = DrawAppIcon(n).convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(image.size(), QSize(n, n));
        for (QPoint corner : {QPoint(0, 0), QPoint(n - 1, 0), QPoint(0, n - 1), QPoint(n - 1, n - 1)})
            EXPECT_LT(qAlpha(image.pixel(corner)), 16) << corner.x() << "," << corner.y();
        // Scaled wrongly, the picture would cover a corner of the square or
        // spill past it.
        const QRect bounds = SolidBounds(image);
        // At 16 the limit is 13.6, so at least 14 columns must hold a solid pixel.
        EXPECT_GE(bounds.width(), n * 0.85);
        EXPECT_GE(bounds.height(), n * 0.85);
        EXPECT_GT(SolidShare(image), 0.3);
        EXPECT_LT(SolidShare(image), 0.7);
    }
}

TEST(DrawAppIcon, ShowsTheDomeTowerAndSteamInTheirPlacesEvenAtSixteenPixels)
{
    for (int n : kAppIconSizes) {
        SCOPED_TRACE(n);
        const QImage image = DrawAppIcon(n).convertToFormat(QImage::Format_ARGB32);
        const QColor dome = MeanColour(image, QRectF(0.12, 0.62, 0.3, 0.2));
        const QColor tower = MeanColour(image, QRectF(0.56, 0.5, 0.16, 0.3));
        const QColor steam = MeanColour(image, QRectF(0.62, 0.08, 0.24, 0.14));
        ASSERT_TRUE(dome.isValid() && tower.isValid() && steam.isValid());
        EXPECT_GT(dome.blueF() - dome.redF(), 0.25) << "the dome is blue";
        EXPECT_LT(qAbs(tower.blueF() - tower.redF()), 0.1) << "the tower is grey";
        EXPECT_GT(steam.lightnessF(), 0.75) << "the steam is pale";
    }
}

TEST(AppIcon, OffersOnlyTheTitleBarSizesToTheWindowSystem)
{
    // Every size offered is drawn when the window opens, so each one more
    // here slows start-up.
    const QList<QSize> expected{{16, 16}, {32, 32}};
    EXPECT_EQ(AppIcon().availableSizes(), expected);
}

TEST(AppIcon, DrawsEveryThemeSizeExactlyAsTheThemeIcon)
{
    const QIcon icon = AppIcon();
    for (int n : kAppIconSizes) {
        SCOPED_TRACE(n);
        // Both sides are converted to one format because images of different formats do not
        // compare equal.
        const QImage drawn = icon.pixmap(n).toImage().convertToFormat(QImage::Format_ARGB32);
        EXPECT_EQ(drawn, DrawAppIcon(n).convertToFormat(QImage::Format_ARGB32));
    }
}

TEST(AppIcon, DrawsSizesInBetweenAtTheirOwnSizeRatherThanStretchingAnother)
{
    const QIcon icon = AppIcon();
    for (int n : {20, 40, 96}) {
        SCOPED_TRACE(n);
        const QImage drawn = icon.pixmap(n).toImage().convertToFormat(QImage::Format_ARGB32);
        EXPECT_EQ(drawn, DrawAppIcon(n).convertToFormat(QImage::Format_ARGB32));
    }
}

TEST(AppIcon, KeepsItsShapeWhenPaintedIntoAWideRectangle)
{
    QImage canvas(96, 48, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    {
        // The inner block ends the painter before the canvas is read.
        QPainter painter(&canvas);
        AppIcon().paint(&painter, canvas.rect());
    }
    const QRect bounds = SolidBounds(canvas.convertToFormat(QImage::Format_ARGB32));
    // A 48 pixel square centred in 96 covers columns 24 to 71; an icon stretched to the full width
    // would start left of 24.
    EXPECT_GE(bounds.left(), 24);
    EXPECT_LE(bounds.right(), 72);
    EXPECT_GE(bounds.width(), 40);
}

}  // namespace

int main(int argc, char** argv)
{
    // QPixmap needs a live application object, so this comes before any test runs.
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
