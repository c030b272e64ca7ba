// SPDX-License-Identifier: MIT
// The measuring run shared by the game's and the bare program's probes.
#include "probe.h"

#include <time.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <xcb/xcb.h>

namespace probe {

namespace {

double Ns(clockid_t clock)
{
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) * 1e9 + static_cast<double>(now.tv_nsec);
}

// An X request that needs a reply: once it is back, the server has handled
// every request before it, the frame's picture included.
void WaitForXServer()
{
    // The offscreen platform offers the interface too, without a connection.
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (xcb_connection_t* connection = x11 ? x11->connection() : nullptr)
        std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
}

// The window's first paint event comes while Qt syncs its backing store; the
// zero wait lets that sync and the flush to the window system finish.
class FirstPaint : public QObject {
public:
    FirstPaint(QWidget* window, std::function<void()> done) : window_(window), done_(std::move(done)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->window() == window_) {
            qApp->removeEventFilter(this);
            QTimer::singleShot(0, [this] {
                WaitForXServer();
                done_();
                deleteLater();
            });
        }
        return false;
    }

private:
    QWidget* window_;
    std::function<void()> done_;
};

}  // namespace

double MonotonicNs() { return Ns(CLOCK_MONOTONIC); }

double CpuMs() { return Ns(CLOCK_PROCESS_CPUTIME_ID) / 1e6; }

double PeakKiB()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stod(line.substr(6));
    return 0;
}

void Print(const char* name, double value)
{
    std::printf("%s %.6f\n", name, value);
    std::fflush(stdout);
}

void AfterFirstFrame(QWidget* window, std::function<void()> done)
{
    qApp->installEventFilter(new FirstPaint(window, std::move(done)));
}

}  // namespace probe
