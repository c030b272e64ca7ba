// SPDX-License-Identifier: MIT
// The Qt platforms that are installed, read from their plugins' metadata without loading them.
#include "kit/platform_names.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QPluginLoader>

namespace {

const QLatin1String PlatformInterface("org.qt-project.Qt.QPA.QPlatformIntegrationFactoryInterface");

}  // namespace

QStringList PlatformNames(const QString& pluginFolder)
{
    QStringList folders;
    for (const QString& path : QCoreApplication::libraryPaths())
        folders.append(path + QStringLiteral("/platforms"));
    if (!pluginFolder.isEmpty())
        folders.append(pluginFolder);
    QStringList names;
    for (const QString& folder : folders) {
        const QDir dir(folder);
        for (const QString& file : dir.entryList(QDir::Files)) {
            const QJsonObject data = QPluginLoader(dir.filePath(file)).metaData();
            // Another kind of plugin left in the folder starts no platform.
            if (!data.value(QStringLiteral("IID")).toString().startsWith(PlatformInterface))
                continue;
            const QJsonArray keys =
                data.value(QStringLiteral("MetaData")).toObject().value(QStringLiteral("Keys")).toArray();
            for (const QJsonValue key : keys)
                names.append(key.toString().toLower());
        }
    }
    names.removeDuplicates();
    names.sort();
    return names;
}
