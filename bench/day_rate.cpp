#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMessageBox>
#include <QTimer>

#include "KRN05u1.h"
#include "figures.h"

namespace {

// The milestone box comes every 150 days; a player would close it, here it
// closes itself as soon as it shows.
class CloseMessageBoxes : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            if (auto* box = qobject_cast<QMessageBox*>(watched))
                QMetaObject::invokeMethod(box, &QMessageBox::accept, Qt::QueuedConnection);
        return false;
    }
};

void RunEventLoop(double seconds)
{
    QEventLoop loop;
    QTimer::singleShot(static_cast<int>(seconds * 1000), &loop, &QEventLoop::quit);
    loop.exec();
}

}  // namespace

Comparison DayRate(double seconds)
{
    CloseMessageBoxes closer;
    qApp->installEventFilter(&closer);

    TKRN05f1 form;
    form.show();
    // Single Step, then New and the About OK: the days follow each other as
    // fast as the 1 ms timer allows.
    form.SingleStep1Click();
    form.mNewClick();
    form.BitBtn1Click();
    form.Rods->setValue(60);
    form.Pump1->setValue(10);
    form.Pump2->setValue(10);
    const int firstDay = form.Plant().state.DayNo;
    QElapsedTimer clock;
    clock.start();
    RunEventLoop(seconds);
    const double days = form.Plant().state.DayNo - firstDay;
    const double gameRate = days * 1000.0 / static_cast<double>(clock.elapsed());
    form.Pause1Click();
    qApp->removeEventFilter(&closer);

    long ticks = 0;
    QTimer bare;
    bare.setInterval(1);
    QObject::connect(&bare, &QTimer::timeout, [&ticks] { ++ticks; });
    bare.start();
    clock.restart();
    RunEventLoop(seconds);
    const double bareRate = static_cast<double>(ticks) * 1000.0 / static_cast<double>(clock.elapsed());
    return {gameRate, bareRate};
}
