// SPDX-License-Identifier: MIT
// The Qt platforms that are installed, for naming a platform that is not.
#pragma once

#include <QString>
#include <QStringList>

// The names of the platforms Qt can start on here, lower case and sorted:
// the keys of the platform plugins in Qt's plugin folders and in
// `pluginFolder`, read from each plugin's metadata without loading it.
QStringList PlatformNames(const QString& pluginFolder);
