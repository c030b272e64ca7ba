#pragma once

#include <QApplication>

// The application object. A Qt program ends on an exception that escapes an
// event handler; this one shows it in a message box and goes on.
class Application : public QApplication {
public:
    Application(int& argc, char** argv) : QApplication(argc, argv) {}

    bool notify(QObject* receiver, QEvent* event) override;
};
