#pragma once

#include <QPlainTextEdit>
#include <QString>

// A read-only block of text: lines are kept as written, without wrapping or
// scroll bars; the player can still select and copy.
class Memo : public QPlainTextEdit {
public:
    Memo(const QString& text, QWidget* parent);
};
