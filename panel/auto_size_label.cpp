#include "auto_size_label.h"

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
