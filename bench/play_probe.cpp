// SPDX-License-Identifier: MIT
// kelvara-bench-play: the game window started as the game starts it, its
// timer at 1 ms, each milestone box closed with Enter through Qt's window
// system input as soon as it is on screen. Prints the days per second and
// the CPU per day between the boxes, and the days per second overall.
//
//   kelvara-bench-play SECONDS

#include <cstdio>
#include <cstdlib>

#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "icon/app_icon.h"
#include "kit/application.h"
#include "panel/KRN05u1.h"
#include "probe.h"

namespace {

// Adds up the days, time and CPU of the stretches between message boxes, and
// closes each box with Enter once it is on screen, as a quick player would.
// A stretch ends when a box is being built and starts again once it is gone.
class BoxCloser : public QObject {
public:
    explicit BoxCloser(TKRN05f1& form) : form_(form) {}

    void Begin()
    {
        startDay_ = form_.Run().State().DayNo;
        startNs_ = probe::MonotonicNs();
        startCpu_ = probe::CpuMs();
        running_ = true;
    }

    void End()
    {
        if (!running_)
            return;
        running_ = false;
        days += form_.Run().State().DayNo - startDay_;
        ns += probe::MonotonicNs() - startNs_;
        cpuMs += probe::CpuMs() - startCpu_;
    }

    double days = 0;
    double ns = 0;
    double cpuMs = 0;
    int boxes = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::ChildAdded) {
            auto* box = qobject_cast<QMessageBox*>(watched);
            if (box && box != box_) {
                End();
                ++boxes;
                box_ = box;
                connect(box, &QObject::destroyed, this, [this] { Begin(); });
            }
        } else if (event->type() == QEvent::Expose && box_ && watched == box_->windowHandle() &&
                   box_->windowHandle()->isExposed() && pressed_ != box_) {
            pressed_ = box_;
            QWindow* window = box_->windowHandle();
            QTimer::singleShot(0, window, [window] { QTest::keyClick(window, Qt::Key_Return); });
        }
        return false;
    }

private:
    TKRN05f1& form_;
    QPointer<QMessageBox> box_;
    QPointer<QMessageBox> pressed_;
    int startDay_ = 0;
    double startNs_ = 0;
    double startCpu_ = 0;
    bool running_ = false;
};

void Play(TKRN05f1& form, BoxCloser& boxes, double seconds)
{
    // Single Step, then New and the About OK: the days follow each other as
    // fast as the 1 ms timer allows.
    form.Run().SingleStep1Click();
    form.Run().mNewClick();
    form.Run().BitBtn1Click();
    form.findChild<ControlScrollBar*>(QStringLiteral("Rods"))->setValue(60);
    form.findChild<ControlScrollBar*>(QStringLiteral("Pump1"))->setValue(10);
    form.findChild<ControlScrollBar*>(QStringLiteral("Pump2"))->setValue(10);
    const int firstDay = form.Run().State().DayNo;
    const double startNs = probe::MonotonicNs();
    boxes.Begin();
    QTimer::singleShot(static_cast<int>(seconds * 1000), [&form, &boxes, firstDay, startNs] {
        boxes.End();
        const double days = form.Run().State().DayNo - firstDay;
        probe::Print("days_per_s_between_boxes", boxes.days / (boxes.ns / 1e9));
        probe::Print("cpu_ms_per_day", boxes.cpuMs / boxes.days);
        probe::Print("days_per_s", days / ((probe::MonotonicNs() - startNs) / 1e9));
        probe::Print("boxes", boxes.boxes);
        if (form.findChild<OkButton*>(QStringLiteral("BitBtnDied"))->isVisible()) {
            std::fprintf(stderr, "the plant was wrecked, so the days stopped\n");
            QApplication::exit(1);
        } else {
            QApplication::quit();
        }
    });
}

}  // namespace

int main(int argc, char** argv)
{
    const double seconds = argc > 1 ? std::atof(argv[1]) : 0;
    Application application(argc, argv);
    Application::setWindowIcon(AppIcon());
    TKRN05f1 form;
    BoxCloser boxes(form);
    application.installEventFilter(&boxes);
    probe::AfterFirstFrame(&form, [&] { Play(form, boxes, seconds); });
    form.show();
    return Application::exec();
}
