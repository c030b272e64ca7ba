#include "auto_size_label.h"

#include <QAccessible>
#include <QEvent>

AutoSizeLabel::AutoSizeLabel(const QString& text, QWidget* parent) : QLabel(parent)
{
    // Never markup, whatever the text, as Fit measures plain text. Qt's guess
    // would read none of the board's captions as markup, "<--  Reserve  -->"
    // included, but it guesses again at every new text.
    setTextFormat(Qt::PlainText);
    SetCaption(text);
}

void AutoSizeLabel::SetCaption(const QString& text)
{
    const QString shown = this->text();
    setText(text);
    Fit();
    // A screen reader hears of each new value.
    if (text != shown) {
        QAccessibleTextUpdateEvent event(this, 0, shown, text);
        QAccessible::updateAccessibility(&event);
    }
}

// One line of plain text, no frame or margin: its advance and the font's
// height. (QLabel's own size hint lays the text out three times over.)
void AutoSizeLabel::Fit()
{
    const QFontMetrics metrics = fontMetrics();
    resize(metrics.horizontalAdvance(text()), metrics.height());
}

void AutoSizeLabel::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    // A bold font is wider.
    if (event->type() == QEvent::FontChange)
        Fit();
}
