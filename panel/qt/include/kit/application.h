// SPDX-License-Identifier: MIT
// The application object: exceptions shown in a box, the end when the window is destroyed.
#pragma once

#include <string>

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QPointer>
#include <QWidget>

inline constexpr const char* NoDisplayMessage =
    "no display: Kelvara needs a graphical session (X11 or Wayland) and could not connect to one";

inline std::string NoScreenMessage(const QString& platform)
{
    return "no screen: the platform '" + platform.toStdString() + "' has no screen to show Kelvara's window on";
}

// The game window destroyed by another X client, which leaves the
// connection open, ends the program, as the X server cutting the connection
// does; Qt alone would run on with no window. No other window counts: tips,
// menus, boxes and the like come and go as Qt pleases.
class DestroyedWindowWatch : public QAbstractNativeEventFilter {
public:
    void Watch(const QWidget& window) { window_ = &window; }
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    QPointer<const QWidget> window_;
};

// The application object. A Qt program ends on an exception that escapes an
// event handler; this one shows it in a message box and goes on. The run
// control's handlers catch their own (see run::RunControl::Handle); this is
// the net for the event functions, such as a key press. It also makes the
// board's own controls known to a screen reader.
//
// While it is being built, Qt's messages are held back, and so is what the
// platform's libraries write to standard error themselves. If the platform
// cannot start for want of a display to connect to, the program prints
// NoDisplayMessage alone and ends with status 1, instead of Qt's abort that
// advises reinstalling; if it fails for another reason, the first line of
// what Qt ends on, after "kelvara: ", and the same status; if it starts
// with no screen where one is Needed (the game's window will be shown),
// NoScreenMessage alone, and the same status; otherwise what was held back
// is passed on. Any later message that Qt ends the program on is one line
// and status 1 as well.
class Application : public QApplication {
    Q_OBJECT

public:
    // Optional: a window may be built with no screen and never shown, as a
    // test does.
    enum class Screen { Optional, Needed };

    Application(int& argc, char** argv, Screen screen = Screen::Optional);

    bool notify(QObject* receiver, QEvent* event) override;
    // The program ends with status 1 once another X client destroys this window.
    void EndWhenDestroyed(const QWidget& window);

private:
    DestroyedWindowWatch destroyedWindowWatch_;
};
