// SPDX-License-Identifier: MIT
// A platform plugin that Qt finds and cannot start: its metadata names the platform "broken", but it makes none.
#include <QObject>

class BrokenPlatform : public QObject {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.qt-project.Qt.QPA.QPlatformIntegrationFactoryInterface.5.3" FILE "broken_platform.json")
};

#include "broken_platform.moc"
