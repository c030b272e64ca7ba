// SPDX-License-Identifier: MIT
// The modal message box with one OK button.
#pragma once

#include <QString>

// A modal box with the text and one OK button, centred on the screen and
// titled with the game's name. Returns once the player has pressed OK.
void ShowMessage(const QString& text);

inline const QString MessageTitle = QStringLiteral("Kelvara");
