// SPDX-License-Identifier: MIT
// A label that takes its text's size.
#pragma once

#include <QLabel>

// A label that sizes itself to its text in its font, keeping its top-left
// corner, so a readout whose text grows is never clipped. The board has no
// layout, so a resize touches only the label itself.
class AutoSizeLabel : public QLabel {
    Q_OBJECT

public:
    AutoSizeLabel(const QString& text, QWidget* parent);

    // A text the label already shows changes nothing.
    void SetCaption(const QString& text);

protected:
    void changeEvent(QEvent* event) override;

private:
    void Fit();
};
