#include "application.h"

#include "board_palette.h"
#include "exception_message.h"

Application::Application(int& argc, char** argv) : QApplication(argc, argv)
{
    // The default for every window, Qt's own popups included; setting it also
    // drops the palettes a desktop theme gives kinds of widget.
    setPalette(BoardPalette());
    setDesktopFileName(QString::fromLatin1(DesktopFileName));
}

bool Application::notify(QObject* receiver, QEvent* event)
{
    bool handled = false;
    RunShowingException([&] { handled = QApplication::notify(receiver, event); });
    return handled;
}
