// SPDX-License-Identifier: MIT
// The application object: exceptions shown in a box, the end when the window is destroyed.
#include "kit/application.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <xcb/xcb.h>
#include <QWidget>
#include <QWindow>

#include "kit/accessibility.h"
#include "kit/board_palette.h"
#include "kit/exception_message.h"

namespace {

struct HeldMessage {
    QtMsgType type;
    std::string category;
    QString text;
};

QtMessageHandler passOn = nullptr;
std::vector<HeldMessage> held;

// What the platform's own libraries write straight to standard error while
// it starts (libwayland's complaint about XDG_RUNTIME_DIR) goes to a file
// meanwhile, to be passed on with Qt's messages or dropped with them.
int errorOutput = -1;
std::FILE* heldOutput = nullptr;

void HoldErrorOutputBack()
{
    heldOutput = std::tmpfile();
    errorOutput = heldOutput ? dup(STDERR_FILENO) : -1;
    if (errorOutput == -1 || dup2(fileno(heldOutput), STDERR_FILENO) == -1) {
        if (errorOutput != -1)
            close(errorOutput);
        if (heldOutput)
            std::fclose(heldOutput);
        heldOutput = nullptr;
    }
}

// Standard error back where it was, with what was held back written to it
// when `passOnHeld`.
void RestoreErrorOutput(bool passOnHeld)
{
    if (!heldOutput)
        return;
    std::fflush(stderr);
    dup2(errorOutput, STDERR_FILENO);
    close(errorOutput);
    std::rewind(heldOutput);
    std::vector<char> bytes(4096);
    std::size_t n = 0;
    while (passOnHeld && (n = std::fread(bytes.data(), 1, bytes.size(), heldOutput)) > 0)
        std::fwrite(bytes.data(), 1, n, stderr);
    std::fflush(stderr);
    std::fclose(heldOutput);
    heldOutput = nullptr;
}

// One line and status 1, without running any destructor: Qt may be half
// built.
[[noreturn]] void EndWith(const QByteArray& line)
{
    std::fprintf(stderr, "%s\n", line.constData());
    std::fflush(stderr);
    std::_Exit(1);
}

// The first line of what Qt ends the program on is what went wrong; the
// rest is its advice.
QByteArray FatalLine(const QString& text) { return "kelvara: " + text.section(QLatin1Char('\n'), 0, 0).toLocal8Bit(); }

// Qt ends with the same words whatever kept every platform from starting
// ("no Qt platform plugin could be initialized"), a display that does not
// answer or a plugin that is broken; only the platform plugins' own
// messages before it tell which, and only in words. These are the words of
// Qt 6's X11 plugin when it cannot connect to the X server (in its own
// category, "could not connect to display :0") and of its Wayland plugin
// when there is no compositor to connect to ("Failed to create wl_display
// (No such file or directory)"). A platform that found its display and
// failed all the same is reported as Qt puts it.
bool SaysThereIsNoDisplay(const HeldMessage& message)
{
    return (message.category == "qt.qpa.xcb" &&
            message.text.startsWith(QLatin1String("could not connect to display"))) ||
           message.text.startsWith(QLatin1String("Failed to create wl_display"));
}

void HoldBack(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtFatalMsg) {
        RestoreErrorOutput(false);
        EndWith(std::any_of(held.begin(), held.end(), SaysThereIsNoDisplay) ? QByteArray(NoDisplayMessage)
                                                                            : FatalLine(text));
    }
    held.push_back({type, context.category ? context.category : "", text});
}

// Runs before the base class is built, which is where the platform starts.
int& HoldingMessagesBack(int& argc)
{
    passOn = qInstallMessageHandler(HoldBack);
    HoldErrorOutputBack();
    return argc;
}

// Once the application is built, Qt's messages go where they went before,
// but one it ends the program on is a line and status 1, not an abort.
void PassOn(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type != QtFatalMsg) {
        passOn(type, context, text);
        return;
    }
    EndWith(FatalLine(text));
}

void PassOnHeldMessages()
{
    RestoreErrorOutput(true);
    qInstallMessageHandler(PassOn);
    for (const HeldMessage& message : held) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.c_str());
        qt_message_output(message.type, context, message.text);
    }
    held.clear();
}

}  // namespace

bool DestroyedWindowWatch::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*)
{
    if (eventType != "xcb_generic_event_t" || !window_)
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & 0x7f) != XCB_DESTROY_NOTIFY)
        return false;
    // Only the native window the game window has now counts. Qt replaces a
    // window's native window of its own accord (a tip moved to the screen
    // under the pointer gets a new one, and its widget goes on answering to
    // the old id), and whatever Qt destroys it has already let go of; so a
    // destroyed id that is still the game window's was destroyed by someone
    // else.
    const QWindow* handle = window_->windowHandle();
    if (handle && handle->handle() &&
        handle->winId() == static_cast<const xcb_destroy_notify_event_t*>(message)->window)
        QCoreApplication::exit(1);
    return false;
}

Application::Application(int& argc, char** argv, Screen screen) : QApplication(HoldingMessagesBack(argc), argv)
{
    // A platform with no screen would end at the window's showing, with
    // what it printed on the way held back until then.
    if (screen == Screen::Needed && screens().isEmpty()) {
        RestoreErrorOutput(false);
        std::fprintf(stderr, "%s\n", NoScreenMessage(platformName()).c_str());
        std::fflush(stderr);
        std::_Exit(1);
    }
    PassOnHeldMessages();
    // The desktop's colours, light, dark or high-contrast, reach the board
    // through the platform theme; where there is none the board keeps its
    // classic face, for every window, Qt's own popups included.
    if (IsQtsOwnPalette(palette()))
        setPalette(BoardPalette());
    // The installed desktop entry's name: the window's app id under Wayland.
    setDesktopFileName(QStringLiteral(KELVARA_APP_ID));
    installNativeEventFilter(&destroyedWindowWatch_);
    accessibility::InstallInterfaces();
}

void Application::EndWhenDestroyed(const QWidget& window) { destroyedWindowWatch_.Watch(window); }

bool Application::notify(QObject* receiver, QEvent* event)
{
    bool handled = false;
    RunShowingException([&] { handled = QApplication::notify(receiver, event); });
    return handled;
}
