// SPDX-License-Identifier: MIT
// Tooltips that name a readout or a bar and its setting, in the screen reader's words.
#include "tool_tips.h"

void TipName(QWidget* readout) { readout->setToolTip(readout->accessibleName()); }

void TipSetting(QScrollBar* bar)
{
    const auto tip = [bar] {
        // The thumb at the top means the most.
        const int setting = bar->minimum() + bar->maximum() - bar->value();
        bar->setToolTip(QStringLiteral("%1: %2").arg(bar->accessibleName()).arg(setting));
    };
    tip();
    QObject::connect(bar, &QScrollBar::valueChanged, bar, tip);
}
