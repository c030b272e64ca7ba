// SPDX-License-Identifier: MIT
// kelvara-bench-game: the game window started as the game starts it, with a
// measuring run on top. Beyond the game's code it has only the measuring part
// it shares with the bare program.
//
//   kelvara-bench-game first-frame     time of the first complete frame
//   kelvara-bench-game idle SECONDS    CPU time paused, then running at 800 ms
//
// Each prints its peak memory last.

#include <cstdlib>
#include <string>

#include <QTimer>

#include "icon/app_icon.h"
#include "kit/application.h"
#include "panel/KRN05u1.h"
#include "probe.h"

namespace {

void Idle(TKRN05f1& form, double seconds)
{
    const double pausedFrom = probe::CpuMs();
    QTimer::singleShot(static_cast<int>(seconds * 1000), [&form, seconds, pausedFrom] {
        probe::Print("paused_cpu_ms", probe::CpuMs() - pausedFrom);
        form.Run().ResumeClick();
        const double runningFrom = probe::CpuMs();
        QTimer::singleShot(static_cast<int>(seconds * 1000), [runningFrom] {
            probe::Print("running_cpu_ms", probe::CpuMs() - runningFrom);
            QApplication::quit();
        });
    });
}

}  // namespace

int main(int argc, char** argv)
{
    const std::string mode = argc > 1 ? argv[1] : "";
    const double seconds = argc > 2 ? std::atof(argv[2]) : 0;

    // The game's own start, up to the window's show.
    Application application(argc, argv);
    Application::setWindowIcon(AppIcon());
    TKRN05f1 form;

    if (mode == "idle") {
        // The board as a player leaves it: About closed, days paused.
        form.Run().BitBtn1Click();
        form.Run().Pause1Click();
    }
    probe::AfterFirstFrame(&form, [&] {
        if (mode == "first-frame") {
            probe::Print("frame_ns", probe::MonotonicNs());
            QApplication::quit();
        } else if (mode == "idle") {
            Idle(form, seconds);
        } else {
            QApplication::exit(2);
        }
    });
    form.show();
    const int status = Application::exec();
    probe::Print("peak_kib", probe::PeakKiB());
    return status;
}
