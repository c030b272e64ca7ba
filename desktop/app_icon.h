#pragma once

#include <QIcon>
#include <QImage>

// The game's own icon: a reactor dome beside a cooling tower with its steam
// plume, on a transparent background, drawn rather than loaded so that the
// window, the installed theme icons and the tests share one picture.
QImage DrawAppIcon(int size);

// The window icon, with every size drawn only when something asks for it.
QIcon AppIcon();
