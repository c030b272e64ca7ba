// SPDX-License-Identifier: MIT
// The application icon, drawn in code at any size.
#pragma once

#include <QIcon>
#include <QImage>

#include <array>

// The sizes the theme icons are installed at.
inline constexpr std::array kAppIconSizes{16, 24, 32, 48, 64, 128, 256};

// The game's own icon: a reactor dome beside a cooling tower with its steam
// plume, on a transparent background, drawn rather than loaded so that the
// window, the installed theme icons and the tests share one picture.
QImage DrawAppIcon(int size);

// The window icon, drawn at any size the first time that size is asked for.
QIcon AppIcon();
