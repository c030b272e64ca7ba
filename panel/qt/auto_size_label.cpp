// SPDX-License-Identifier: MIT
// A label that takes its text's size.
#include "kit/auto_size_label.h"

#include <QAccessible>
#include <QEvent>
#include <QPainter>

#include "kit/board_palette.h"

AutoSizeLabel::AutoSizeLabel(const QString& text, QWidget* parent) : QLabel(parent)
{
    // Never markup, whatever the text, as Fit measures plain text. Qt's guess
    // would read none of the board's captions as markup, "<--  Reserve  -->"
    // included, but it guesses again at every new text.
    setTextFormat(Qt::PlainText);
    setText(text);
    Fit();
}

void AutoSizeLabel::SetCaption(const QString& text)
{
    const QString shown = this->text();
    if (text == shown)
        return;
    setText(text);
    Fit();
    // A screen reader hears of each new value.
    QAccessibleTextUpdateEvent event(this, 0, shown, text);
    QAccessible::updateAccessibility(&event);
}

// One line of plain text, no frame or margin: its advance and the font's
// height. (QLabel's own size hint lays the text out three times over.)
void AutoSizeLabel::Fit() { resize(fontMetrics().horizontalAdvance(text()), fontMetrics().height()); }

void AutoSizeLabel::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    // A bold font is wider.
    if (event->type() == QEvent::FontChange)
        Fit();
}

void AutoSizeLabel::SetHue(std::optional<run::Rgb> hue)
{
    if (hue == hue_)
        return;
    hue_ = hue;
    update();
}

void AutoSizeLabel::paintEvent(QPaintEvent* event)
{
    if (!hue_) {
        QLabel::paintEvent(event);
        return;
    }
    const QPalette& colours = palette();
    const run::Ink ink =
        run::InkOn(*hue_, ToRgb(colours.color(QPalette::Window)), ToRgb(colours.color(QPalette::WindowText)));
    QPainter painter(this);
    painter.setFont(font());
    const QRect box = contentsRect();
    if (ink.outline) {
        painter.setPen(ToColour(*ink.outline));
        for (const QPoint step : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)})
            painter.drawText(box.translated(step), int(alignment()), text());
    }
    painter.setPen(ToColour(ink.fill));
    painter.drawText(box, int(alignment()), text());
}
