// SPDX-License-Identifier: MIT
// The default OK button, which takes Enter.
#pragma once

#include <QKeyEvent>
#include <QPushButton>

// An "OK" button with the check-mark glyph that is also a default button, and
// is drawn as one: Enter with no shift key clicks it when it holds the focus,
// and the window passes it the Enter that no other button took. A focus mark
// inside it shows when it has the keyboard, as the default button's own
// outline is there either way. Its edge shows on the memo it stands on.
class OkButton : public QPushButton {
    Q_OBJECT

public:
    explicit OkButton(QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

// Enter or Return with no Shift, Ctrl, Alt or Meta held.
bool IsDefaultButtonKey(const QKeyEvent& event);
