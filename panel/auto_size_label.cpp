#include "auto_size_label.h"

#include <QEvent>

AutoSizeLabel::AutoSizeLabel(const QString& text, QWidget* parent) : QLabel(parent)
{
    // "<--  Reserve  -->" would otherwise be taken for markup.
    setTextFormat(Qt::PlainText);
    SetCaption(text);
}

void AutoSizeLabel::SetCaption(const QString& text)
{
    setText(text);
    adjustSize();
}

void AutoSizeLabel::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    // A bold font is wider.
    if (event->type() == QEvent::FontChange)
        adjustSize();
}
