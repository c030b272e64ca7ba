#pragma once

#include <QLabel>
#include <QString>

// A read-only block of text in a sunken white box: lines are kept as
// written, without wrapping or scroll bars, and the box takes the keyboard
// focus in its turn. A label rather than a text editor, because the game
// only shows these texts and an editor costs start-up time.
class Memo : public QLabel {
public:
    Memo(const QString& text, QWidget* parent);
};
