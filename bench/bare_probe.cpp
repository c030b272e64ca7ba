// SPDX-License-Identifier: MIT
// kelvara-bench-bare: the baseline the game is measured against, a plain Qt
// Widgets program with none of the game's code. Its main window has the
// game's menu and board size.
//
//   kelvara-bench-bare first-frame      time of the first complete frame
//   kelvara-bench-bare timer SECONDS    ticks per second of a bare 1 ms QTimer
//   kelvara-bench-bare labels SECONDS   the same timer rewriting ten QLabels a
//                                       tick: ticks per second, CPU per tick
//
// Each prints its peak memory last.

#include <cstdlib>
#include <string>
#include <vector>

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QTimer>

#include "probe.h"

namespace {

// The game's board, under its menu bar.
constexpr int BoardWidth = 507;
constexpr int BoardHeight = 419;

}  // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    const std::string mode = argc > 1 ? argv[1] : "";
    const double seconds = argc > 2 ? std::atof(argv[2]) : 0;

    QMainWindow window;
    for (const char* caption : {"&Quit", "&New", "&Pause", "&Resume", "&Single Step", "&About"})
        window.menuBar()->addAction(QString::fromLatin1(caption));
    auto* board = new QWidget;
    window.setCentralWidget(board);
    window.resize(BoardWidth, BoardHeight + window.menuBar()->sizeHint().height());

    std::vector<QLabel*> labels;
    if (mode == "labels")
        for (int i = 0; i < 10; ++i) {
            labels.push_back(new QLabel(QStringLiteral("0"), board));
            labels.back()->move(16, 16 + 24 * i);
        }

    QTimer timer;
    long ticks = 0;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        ++ticks;
        for (std::size_t i = 0; i < labels.size(); ++i)
            labels[i]->setText(QString::number(ticks * 10 + static_cast<long>(i)));
    });

    probe::AfterFirstFrame(&window, [&] {
        if (mode == "first-frame") {
            probe::Print("frame_ns", probe::MonotonicNs());
            QApplication::quit();
            return;
        }
        if (mode != "timer" && mode != "labels") {
            QApplication::exit(2);
            return;
        }
        const double startNs = probe::MonotonicNs();
        const double startCpu = probe::CpuMs();
        timer.start(1);
        QTimer::singleShot(static_cast<int>(seconds * 1000), [&, startNs, startCpu] {
            timer.stop();
            const double cpuMs = probe::CpuMs() - startCpu;
            const double elapsedS = (probe::MonotonicNs() - startNs) / 1e9;
            probe::Print("ticks_per_s", static_cast<double>(ticks) / elapsedS);
            probe::Print("cpu_ms_per_tick", cpuMs / static_cast<double>(ticks));
            QApplication::quit();
        });
    });
    window.show();
    const int status = QApplication::exec();
    probe::Print("peak_kib", probe::PeakKiB());
    return status;
}
