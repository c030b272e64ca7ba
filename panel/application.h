#pragma once

#include <QApplication>

// The name of the installed desktop entry, without ".desktop" (see
// desktop/CMakeLists.txt): the window's app id under Wayland.
inline constexpr const char* DesktopFileName = "org.kelvara.Kelvara";

// The application object. A Qt program ends on an exception that escapes an
// event handler; this one shows it in a message box and goes on. The form's
// handlers for signals catch their own (see TKRN05f1::ConnectHandler); this
// is the net for the event functions, such as a key press.
class Application : public QApplication {
public:
    Application(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;
};
