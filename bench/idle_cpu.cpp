/*
 * Measures the CPU time this process uses while the game window sits in a running event loop,
 * first paused, then with its days resumed, as differences of user plus system time.
 */
#include <sys/resource.h>

#include <QEventLoop>
#include <QTimer>

#include "KRN05u1.h"
#include "figures.h"

namespace {

double CpuMs()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto ms = [](const timeval& t) { return t.tv_sec * 1000.0 + t.tv_usec / 1000.0; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

// The local loop keeps timers and painting served, so their CPU time counts.
double CpuOver(double seconds)
{
    QEventLoop loop;
    QTimer::singleShot(static_cast<int>(seconds * 1000), &loop, &QEventLoop::quit);
    const double before = CpuMs();
    loop.exec();
    return CpuMs() - before;
}

}  // namespace

IdleCpu MeasureIdleCpu(double seconds)
{
    TKRN05f1 form;
    form.show();
    form.BitBtn1Click();
    form.Pause1Click();
    const double paused = CpuOver(seconds);
    form.ResumeClick();
    const double running = CpuOver(seconds);
    return {paused, running};
}
