/*
 * Measures how long a fresh process takes to paint its first window and how much memory it peaks
 * at. MeasureStartUp starts runs in pairs; SpawnFirstFrame hands each child a pipe as its standard
 * output and notes the monotonic clock just before the start. FirstFrame is the child's half: it
 * shows the chosen window, prints that same clock after the first paint and quits. The difference
 * of the two readings is the start-up time, which works because CLOCK_MONOTONIC does not belong to
 * one process.
 */
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <QMainWindow>
#include <QMenuBar>
#include <QTimer>

#include "KRN05u1.h"
#include "app_icon.h"
#include "application.h"
#include "figures.h"

extern char** environ;

double MonotonicNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) * 1e9 + static_cast<double>(now.tv_nsec);
}

namespace {

// Once the first paint event of the window is handled, the timer's zero wait
// lets the rest of that frame finish before the clock is read.
class FirstPaint : public QObject {
public:
    explicit FirstPaint(QWidget* window) : window_(window) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Paints of child widgets such as the menu bar count too, since window() leads to their
        // top-level window; painted_ keeps later ones from printing a second time.
        if (!painted_ && event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->window() == window_) {
            painted_ = true;
            QTimer::singleShot(0, [] {
                std::printf("%.0f\n", MonotonicNs());
                std::fflush(stdout);
                QApplication::quit();
            });
        }
        // False lets the event go on to its widget, so the frame is really painted.
        return false;
    }

private:
    QWidget* window_;
    bool painted_ = false;
};

std::unique_ptr<QMainWindow> BareWindow()
{
    auto window = std::make_unique<QMainWindow>();
    for (const char* caption : {"&Quit", "&New", "&Pause", "&Resume", "&Single Step", "&About"})
        window->menuBar()->addAction(QString::fromLatin1(caption));
    window->setCentralWidget(new QWidget);
    window->resize(TKRN05f1::ClientWidth, TKRN05f1::ClientHeight + window->menuBar()->sizeHint().height());
    return window;
}

struct Run {
    double firstFrameMs;
    double peakKiB;
};

Run SpawnFirstFrame(const std::string& self, const char* which)
{
    int out[2];
    if (pipe(out) != 0)
        throw std::runtime_error("pipe failed");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    std::string mode = "--first-frame";
    std::string whichArg = which;
    char* args[] = {const_cast<char*>(self.c_str()), mode.data(), whichArg.data(), nullptr};
    pid_t pid = 0;
    const double start = MonotonicNs();
    const int failed = posix_spawn(&pid, self.c_str(), &actions, nullptr, args, environ);
    posix_spawn_file_actions_destroy(&actions);
    // With the parent's write end closed, the read loop below meets end of file once the child is
    // gone; left open, it would wait forever.
    close(out[1]);
    if (failed != 0)
        throw std::runtime_error("cannot start " + self);
    std::string printed;
    char buffer[64];
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;)
        printed.append(buffer, static_cast<std::size_t>(n));
    close(out[0]);
    int status = 0;
    rusage usage{};
    // wait4 gives the usage of this one child, so ru_maxrss, in KiB on Linux, is not mixed with
    // earlier runs.
    wait4(pid, &status, 0, &usage);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || printed.empty())
        throw std::runtime_error(std::string("the ") + which + " window did not paint");
    // A start at 5.00e9 ns and a printed 5.12e9 give 120 ms.
    return {(std::stod(printed) - start) / 1e6, static_cast<double>(usage.ru_maxrss)};
}

// Needs at least one value; an even count gives the upper of the middle two, so 1, 2, 3, 4 gives
// 3.
double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace

int FirstFrame(int argc, char** argv, const std::string& which)
{
    // The same steps as the game's own start, up to the first frame.
    Application application(argc, argv);
    std::unique_ptr<QMainWindow> window;
    if (which == "game") {
        Application::setWindowIcon(AppIcon());
        window = std::make_unique<TKRN05f1>();
    } else {
        window = BareWindow();
    }
    FirstPaint watcher(window.get());
    // Installed on the application before show(), so the first paint of any widget is seen.
    application.installEventFilter(&watcher);
    window->show();
    return Application::exec();
}

StartUp MeasureStartUp(const std::string& self, int runs)
{
    std::vector<double> gameMs, bareMs, gameKiB, bareKiB;
    for (int i = 0; i < runs; ++i) {
        // Alternating keeps a drift of the machine from favouring either.
        const Run game = SpawnFirstFrame(self, "game");
        const Run bare = SpawnFirstFrame(self, "bare");
        gameMs.push_back(game.firstFrameMs);
        bareMs.push_back(bare.firstFrameMs);
        gameKiB.push_back(game.peakKiB);
        bareKiB.push_back(bare.peakKiB);
    }
    return {{Median(gameMs), Median(bareMs)}, {Median(gameKiB), Median(bareKiB)}};
}
