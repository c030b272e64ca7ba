#pragma once

#include <QIcon>
#include <QImage>

#include <array>

// The sizes the window icon offers and the theme icons come in.
inline constexpr std::array kAppIconSizes{16, 24, 32, 48, 64, 128, 256};

// The game's own icon: a reactor dome beside a cooling tower with its steam
// plume, on a transparent background, drawn rather than loaded so that the
// window, the installed theme icons and the tests share one picture.
QImage DrawAppIcon(int size);

// The window icon, with every size drawn only when something asks for it.
QIcon AppIcon();
