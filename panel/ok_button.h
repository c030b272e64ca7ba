#pragma once

#include <QKeyEvent>
#include <QPushButton>

// An "OK" button with the check-mark glyph that is also a default button:
// Enter with no shift key clicks it when it holds the focus, and the window
// passes it the Enter that no other button took.
class OkButton : public QPushButton {
    Q_OBJECT

public:
    explicit OkButton(QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

// Enter or Return with no Shift, Ctrl, Alt or Meta held.
bool IsDefaultButtonKey(const QKeyEvent& event);
