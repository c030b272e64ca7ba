#include "application.h"

#include "accessibility.h"
#include "exception_message.h"

Application::Application(int& argc, char** argv) : QApplication(argc, argv)
{
    accessibility::InstallInterfaces();
}

bool Application::notify(QObject* receiver, QEvent* event)
{
    bool handled = false;
    RunShowingException([&] { handled = QApplication::notify(receiver, event); });
    return handled;
}
