// SPDX-License-Identifier: MIT
// A memo: read-only text in a box.
#pragma once

#include <QFrame>
#include <QString>

// A read-only block of text in a sunken white box: lines are drawn as
// written, without wrapping or scroll bars, and the box takes the keyboard
// focus in its turn and then shows a focus mark around the text. Drawn directly rather than through a text editor or a
// focusable label, both of which build a text document at start-up.
class Memo : public QFrame {
    Q_OBJECT

public:
    Memo(const QString& text, QWidget* parent);

    const QString& Text() const { return text_; }

    // Where the text is drawn, inside the frame.
    QRect TextRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString text_;
};
