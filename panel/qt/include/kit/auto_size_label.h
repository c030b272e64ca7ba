// SPDX-License-Identifier: MIT
// A label that takes its text's size.
#pragma once

#include <optional>

#include <QLabel>

#include "run/text_inks.h"

// A label that sizes itself to its text in its font, keeping its top-left
// corner, so a readout whose text grows is never clipped. The board has no
// layout, so a resize touches only the label itself.
class AutoSizeLabel : public QLabel {
    Q_OBJECT

public:
    AutoSizeLabel(const QString& text, QWidget* parent);

    // A text the label already shows changes nothing.
    void SetCaption(const QString& text);

    // A coloured text, drawn in the ink that reads on the face the label
    // stands on, worked out again whenever the palette changes; none draws
    // the text in the palette's text colour.
    void SetHue(std::optional<run::Rgb> hue);
    std::optional<run::Rgb> Hue() const { return hue_; }

protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void Fit();

    std::optional<run::Rgb> hue_;
};
