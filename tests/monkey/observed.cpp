// SPDX-License-Identifier: MIT
// What the player can see of the window at one moment.
#include "observed.h"

#include <QApplication>

#include "window_driver/find_control.h"

namespace monkey {

namespace {

// Reads the live window into an Observed snapshot and puts snapshots into words for failure
// reports. Observe gathers the run, the controls it finds by name and the plant's numbers, while
// StartUp builds the same kind of value from defaults, so expected and seen windows can be
// compared. SameAnswer decides whether two snapshots match, and Describe and Differences both walk
// the one table Fields. These are separate paths: a new member of Observed needs adding to
// SameAnswer as well as to Fields, or a mismatch is missed or goes unexplained.
Box PlaceOf(const QWidget* widget)
{
    // A child widget's geometry is relative to its parent, so moving the window over the screen
    // leaves the result unchanged.
    const QRect r = widget->geometry();
    return {r.left(), r.top(), r.width(), r.height()};
}

Focus FocusIn(const TKRN05f1& form)
{
    // The focus is application-wide, not the form's own: a focused widget outside this form
    // matches none of the pointers below and ends as Other.
    const QWidget* focus = QApplication::focusWidget();
    if (!focus)
        return Focus::None;
    if (focus == driver::Find<ControlScrollBar>(form, "Pump1"))
        return Focus::Pump1;
    if (focus == driver::Find<ControlScrollBar>(form, "Pump2"))
        return Focus::Pump2;
    if (focus == driver::Find<ControlScrollBar>(form, "Rods"))
        return Focus::Rods;
    if (focus == driver::Find<OkButton>(form, "BitBtn1"))
        return Focus::AboutOk;
    if (focus == driver::Find<OkButton>(form, "BitBtnDied"))
        return Focus::NoticeOk;
    return Focus::Other;
}

std::string Text(const Box& b)
{
    return std::to_string(b.left) + "," + std::to_string(b.top) + " " + std::to_string(b.width) + "x" +
           std::to_string(b.height);
}

const char* OnOff(bool on) { return on ? "on" : "off"; }

}  // namespace

bool Observed::SameAnswer(const Observed& other) const
{
    // RunState's own comparison includes dayDue, so it is cleared in copies of both sides; two
    // snapshots that differ only there are the same answer.
    RunState mine = run;
    RunState theirs = other.run;
    mine.dayDue = theirs.dayDue = false;
    return windowShown == other.windowShown && mine == theirs && bars == other.bars && dayNo == other.dayNo &&
           dayText == other.dayText;
}

Observed Observe(TKRN05f1& form, bool dayDue)
{
    const plant::PlantState& s = form.Run().State();
    // Shown within the window, so that a closed window still tells its board.
    const auto shown = [&form](const QWidget* widget) { return widget->isVisibleTo(&form); };
    // Every default is overwritten below. The defaults describe a fresh plant, so a read left out
    // would pass for a genuine fresh value.
    Observed o;
    o.windowShown = form.isVisible();
    o.run.timerOn = form.Run().Timer().Enabled();
    o.run.interval = form.Run().Timer().Interval();
    o.run.singleStepping = form.Run().SingleStepping();
    // Taken from the run namespace, not from the form, so it is not tied to one window.
    o.run.runInterval = run::RunInterval;
    o.run.aboutMemo = shown(driver::Find<Memo>(form, "memAbout"));
    o.run.aboutOk = shown(driver::Find<OkButton>(form, "BitBtn1"));
    o.run.aboutPlace = PlaceOf(driver::Find<Memo>(form, "memAbout"));
    o.run.noticeMemo = shown(driver::Find<Memo>(form, "memDied"));
    o.run.noticeOk = shown(driver::Find<OkButton>(form, "BitBtnDied"));
    o.run.noticePlace = PlaceOf(driver::Find<Memo>(form, "memDied"));
    o.run.reserve1 = s.Reserve1;
    o.run.reserve2 = s.Reserve2;
    o.run.dayDue = dayDue;
    Bar(o, plant::ScrollBar::Pump1) = driver::Find<ControlScrollBar>(form, "Pump1")->value();
    Bar(o, plant::ScrollBar::Pump2) = driver::Find<ControlScrollBar>(form, "Pump2")->value();
    Bar(o, plant::ScrollBar::Rods) = driver::Find<ControlScrollBar>(form, "Rods")->value();
    o.dayNo = s.DayNo;
    // The label is read apart from DayNo, so a label that lags shows up, as in DayNo 7 with Day
    // "6".
    o.dayText = driver::Find<AutoSizeLabel>(form, "Day")->text();
    o.focus = FocusIn(form);
    return o;
}

Observed StartUp()
{
    Observed o;
    // The rest comes from the initialisers of Observed and RunState: timer off, interval 800, bars
    // at 100, day 1, reserves at 200. Changing one of those changes what a new window is held to.
    o.run.aboutMemo = o.run.aboutOk = true;
    return o;
}

// The reference points into o, so callers can assign through it, but it must not outlive o. The
// Fields table reads bars[0] to bars[2] directly as Pump1, Pump2 and Rods and relies on the same
// order.
int& Bar(Observed& o, plant::ScrollBar bar) { return o.bars[plant::Index(bar)]; }

namespace {

std::string Number(std::int32_t n) { return std::to_string(n); }

// Each thing seen, by the name a report gives it and as the report writes it.
// The day due is the player's context, not part of the game's answer.
struct Field {
    const char* name;
    // A plain function pointer, so the lambdas in the table can capture nothing.
    std::string (*text)(const Observed&);
    // False keeps a row in Describe but out of Differences.
    bool answer = true;
};

// Rows appear in reports in this order. Lambdas that yield a const char* spell out std::string as
// their return type, since they would not convert to the pointer type otherwise. Focus has no row,
// so no report mentions it.
const Field Fields[] = {
    {"window", [](const Observed& o) -> std::string { return o.windowShown ? "shown" : "closed"; }},
    {"timer", [](const Observed& o) -> std::string { return OnOff(o.run.timerOn); }},
    {"interval", [](const Observed& o) { return Number(o.run.interval); }},
    {"single-step", [](const Observed& o) -> std::string { return OnOff(o.run.singleStepping); }},
    {"Resume interval", [](const Observed& o) { return Number(o.run.runInterval); }},
    {"About text", [](const Observed& o) -> std::string { return OnOff(o.run.aboutMemo); }},
    {"About OK", [](const Observed& o) -> std::string { return OnOff(o.run.aboutOk); }},
    {"About place", [](const Observed& o) { return Text(o.run.aboutPlace); }},
    {"wreck notice", [](const Observed& o) -> std::string { return OnOff(o.run.noticeMemo); }},
    {"wreck OK", [](const Observed& o) -> std::string { return OnOff(o.run.noticeOk); }},
    {"notice place", [](const Observed& o) { return Text(o.run.noticePlace); }},
    {"Reserve1", [](const Observed& o) { return Number(o.run.reserve1); }},
    {"Reserve2", [](const Observed& o) { return Number(o.run.reserve2); }},
    {"day due", [](const Observed& o) -> std::string { return OnOff(o.run.dayDue); }, false},
    {"Pump1", [](const Observed& o) { return Number(o.bars[0]); }},
    {"Pump2", [](const Observed& o) { return Number(o.bars[1]); }},
    {"Rods", [](const Observed& o) { return Number(o.bars[2]); }},
    {"DayNo", [](const Observed& o) { return Number(o.dayNo); }},
    {"Day", [](const Observed& o) { return "\"" + o.dayText.toStdString() + "\""; }},
};

}  // namespace

std::string Describe(const Observed& o)
{
    std::string text;
    // The separator goes before each field but the first: "window shown, timer off, interval 800"
    // and so on.
    for (const Field& field : Fields)
        text += std::string(text.empty() ? "" : ", ") + field.name + " " + field.text(o);
    return text;
}

std::string Differences(const Observed& expected, const Observed& shown)
{
    std::string text;
    for (const Field& field : Fields) {
        // The written forms are compared, not the values; expecting day 3 and seeing 2 gives
        // "DayNo expected 3, shown 2".
        const std::string want = field.text(expected);
        const std::string got = field.text(shown);
        if (field.answer && want != got)
            text += std::string(text.empty() ? "" : "; ") + field.name + " expected " + want + ", shown " + got;
    }
    return text;
}

}  // namespace monkey
