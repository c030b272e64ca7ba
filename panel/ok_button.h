#pragma once

#include <initializer_list>

#include <QKeyEvent>
#include <QPushButton>

// An "OK" button with the check-mark glyph that is also a default button:
// Enter with no shift key clicks it when it holds the focus, and the window
// passes it the Enter that no other button took (ClickDefaultButton).
class OkButton : public QPushButton {
    Q_OBJECT

public:
    explicit OkButton(QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

// Enter or Return with no Shift, Ctrl, Alt or Meta held.
bool IsDefaultButtonKey(const QKeyEvent& event);

// Clicks the first of the buttons that is visible and enabled; returns
// whether one was clicked. A focused OK button has already taken its Enter,
// and the window has no other button, so this sees only an Enter that no
// button could take.
bool ClickDefaultButton(const QKeyEvent& event, std::initializer_list<OkButton*> buttons);
