// SPDX-License-Identifier: MIT
// The application icon, drawn in code at any size.
#include "icon/app_icon.h"

#include <QHash>
#include <QIconEngine>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace {

// Everything is laid out on a 256-unit square and scaled to the size asked for.
constexpr qreal kDesign = 256.0;

QPainterPath TowerOutline()
{
    // Mirror image about x = 164: a flared lip, a waist low down, a wide foot.
    QPainterPath p;
    p.moveTo(124, 86);
    p.cubicTo(150, 150, 134, 196, 98, 224);
    p.lineTo(230, 224);
    p.cubicTo(194, 196, 178, 150, 204, 86);
    p.closeSubpath();
    return p;
}

QPainterPath DomeOutline()
{
    QPainterPath p;
    p.moveTo(22, 224);
    p.lineTo(22, 168);
    p.arcTo(QRectF(22, 124, 96, 88), 180, -180);
    p.lineTo(118, 224);
    p.closeSubpath();
    return p;
}

// Overlapping puffs; drawn as outlines first and fills on top, which gives the
// outline of their union far more cheaply than merging the paths.
QList<QRectF> PlumePuffs(int size)
{
    const auto puff = [](qreal x, qreal y, qreal rx, qreal ry) { return QRectF(x - rx, y - ry, 2 * rx, 2 * ry); };
    if (size < 32) {
        // A few pixels wide: one round cloud clear of the lip, or it reads as
        // a bent pipe.
        return {puff(164, 52, 28, 22), puff(202, 40, 32, 28)};
    }
    QList<QRectF> puffs{puff(164, 70, 26, 22), puff(192, 52, 30, 28), puff(224, 34, 26, 24)};
    if (size >= 48)
        puffs << puff(170, 36, 20, 18) << puff(206, 16, 16, 13);
    return puffs;
}

}  // namespace

QImage DrawAppIcon(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);

    const qreal scale = size / kDesign;
    // An outline under one device pixel turns to mush; over about four it
    // swamps the shapes at large sizes.
    const qreal line = qBound(1.0, size / 64.0, 4.0) / scale;
    const bool detailed = size >= 48;

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(scale, scale);

    // A strip of grass keeps the buildings from floating at small sizes.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x3e, 0x6b, 0x34));
    painter.drawRoundedRect(QRectF(8, 218, 240, 20), 10, 10);

    // Cooling tower, shaded as a curved concrete shell.
    const QPainterPath tower = TowerOutline();
    QLinearGradient concrete(98, 0, 230, 0);
    concrete.setColorAt(0.0, QColor(0x8d, 0x96, 0x9e));
    concrete.setColorAt(0.4, QColor(0xe8, 0xeb, 0xee));
    concrete.setColorAt(1.0, QColor(0x7c, 0x85, 0x8d));
    painter.setBrush(concrete);
    painter.setPen(QPen(QColor(0x3f, 0x47, 0x4f), line, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(tower);
    if (detailed) {
        // The dark mouth of the tower and a painted band below the lip.
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0x55, 0x5e, 0x66));
        painter.drawEllipse(QPointF(164, 88), 38, 6);
        painter.save();
        painter.setClipPath(tower);
        painter.setBrush(QColor(0xc8, 0x4b, 0x3c, 200));
        painter.drawRect(QRectF(90, 104, 150, 12));
        painter.restore();
    }

    // Steam rising from the tower and drifting with the wind.
    QLinearGradient steam(0, 0, 0, 96);
    steam.setColorAt(0.0, QColor(0xff, 0xff, 0xff));
    steam.setColorAt(1.0, QColor(0xcf, 0xd8, 0xe0));
    const QList<QRectF> puffs = PlumePuffs(size);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(0x70, 0x7d, 0x8a), 2 * line));
    for (const QRectF& puff : puffs)
        painter.drawEllipse(puff);
    painter.setPen(Qt::NoPen);
    painter.setBrush(steam);
    for (const QRectF& puff : puffs)
        painter.drawEllipse(puff);

    // Reactor building in front, lit from the upper left.
    QRadialGradient steel(QPointF(52, 142), 96);
    steel.setColorAt(0.0, QColor(0x9c, 0xcd, 0xf0));
    steel.setColorAt(1.0, QColor(0x23, 0x5d, 0x96));
    painter.setBrush(steel);
    painter.setPen(QPen(QColor(0x14, 0x33, 0x55), line, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(DomeOutline());
    if (detailed) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0x14, 0x33, 0x55));
        painter.drawRoundedRect(QRectF(60, 192, 20, 32), 4, 4);
    }

    return image;
}

namespace {

// The sizes handed to the window system, each drawn as the window opens: a
// title bar's 16 pixels, and 32 for a scale factor of 2 or a window manager
// that shows the window icon larger. Task bars and switchers mostly take the
// theme icon the desktop entry names.
constexpr std::array kWindowIconSizes{16, 32};

// Draws a size the first time it is asked for and keeps it, so that start-up
// pays only for the sizes the platform actually uses.
class AppIconEngine final : public QIconEngine {
public:
    QIconEngine* clone() const override { return new AppIconEngine(*this); }

    // Any size not listed is still drawn when asked for.
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        QList<QSize> sizes;
        for (int n : kWindowIconSizes)
            sizes.append(QSize(n, n));
        return sizes;
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        const int side = qMin(size.width(), size.height());
        return QSize(side, side);
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return QPixmap::fromImage(Drawn(actualSize(size, mode, state).width()));
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State) override
    {
        const int side = qMin(rect.width(), rect.height());
        const QRect square(rect.x() + (rect.width() - side) / 2, rect.y() + (rect.height() - side) / 2, side, side);
        painter->drawImage(square, Drawn(side));
    }

private:
    QImage Drawn(int side)
    {
        if (side <= 0)
            return {};
        auto it = drawn_.find(side);
        if (it == drawn_.end())
            it = drawn_.insert(side, DrawAppIcon(side));
        return *it;
    }

    QHash<int, QImage> drawn_;
};

}  // namespace

QIcon AppIcon() { return QIcon(new AppIconEngine); }
