#include "application.h"

#include "exception_message.h"

bool Application::notify(QObject* receiver, QEvent* event)
{
    bool handled = false;
    RunShowingException([&] { handled = QApplication::notify(receiver, event); });
    return handled;
}
