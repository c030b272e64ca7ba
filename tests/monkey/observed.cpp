/*
 * Takes a snapshot of the form and its plant, compares two snapshots and puts them into words.
 * Observe reads the real state, while StartUp gives the expected first one, which the command
 * model then changes step by step. SameAnswer decides whether an expected snapshot fits, and
 * Differences explains a misfit field by field, so a field compared in one belongs in the other
 * too.
 */
#include "observed.h"

#include <QApplication>

namespace monkey {

namespace {

Box PlaceOf(const QWidget* widget)
{
    // Relative to the parent widget, so moving the window does not change a child's place.
    const QRect r = widget->geometry();
    return {r.left(), r.top(), r.width(), r.height()};
}

Focus FocusIn(const TKRN05f1& form)
{
    // The focus of the whole application, null when no widget has it. AfterEnter relies on the two
    // OK buttons being told apart here, since a focused button takes Enter itself.
    const QWidget* focus = QApplication::focusWidget();
    if (!focus)
        return Focus::None;
    if (focus == form.Pump1)
        return Focus::Pump1;
    if (focus == form.Pump2)
        return Focus::Pump2;
    if (focus == form.Rods)
        return Focus::Rods;
    if (focus == form.BitBtn1)
        return Focus::AboutOk;
    if (focus == form.BitBtnDied)
        return Focus::NoticeOk;
    return Focus::Other;
}

std::string Text(const Box& b)
{
    // The notice place in plant.h reads "24,272 473x129".
    return std::to_string(b.left) + "," + std::to_string(b.top) + " " + std::to_string(b.width) + "x" +
           std::to_string(b.height);
}

const char* OnOff(bool on) { return on ? "on" : "off"; }

}  // namespace

bool Observed::SameAnswer(const Observed& other) const
{
    // Copies, so that dayDue can be levelled and the rest of the run state compared whole. The
    // command model sets neither dayDue nor focus but carries the old values along, so neither can
    // count as part of an answer.
    RunState mine = run;
    RunState theirs = other.run;
    mine.dayDue = theirs.dayDue = false;
    return windowShown == other.windowShown && mine == theirs && bars == other.bars && dayNo == other.dayNo &&
           dayText == other.dayText;
}

Observed Observe(TKRN05f1& form, bool dayDue)
{
    const plant::PlantState& s = form.Plant().state;
    // Shown within the window, so that a closed window still tells its board.
    const auto shown = [&form](const QWidget* widget) { return widget->isVisibleTo(&form); };
    Observed o;
    o.windowShown = form.isVisible();
    o.run.timerOn = form.Timer1->Enabled();
    // The interval in force now, as against the one Resume brings back: after a single step they
    // are 1 and 800 in a new game.
    o.run.interval = form.Timer1->Interval();
    o.run.singleStepping = s.SingleStepping;
    o.run.runInterval = s.RunInterval;
    o.run.aboutMemo = shown(form.memAbout);
    o.run.aboutOk = shown(form.BitBtn1);
    o.run.aboutPlace = PlaceOf(form.memAbout);
    o.run.noticeMemo = shown(form.memDied);
    o.run.noticeOk = shown(form.BitBtnDied);
    o.run.noticePlace = PlaceOf(form.memDied);
    o.run.reserve1 = s.Reserve1;
    o.run.reserve2 = s.Reserve2;
    // Handed in by the caller, as it is not read from the form.
    o.run.dayDue = dayDue;
    Bar(o, plant::ScrollBar::Pump1) = form.Pump1->value();
    Bar(o, plant::ScrollBar::Pump2) = form.Pump2->value();
    Bar(o, plant::ScrollBar::Rods) = form.Rods->value();
    o.dayNo = s.DayNo;
    // Kept apart from DayNo because the label can lag behind: the model has the notice's OK set
    // DayNo to 1 while the label keeps its old text.
    o.dayText = form.Day->text();
    o.focus = FocusIn(form);
    return o;
}

Observed StartUp()
{
    // All other fields stay at the defaults of Observed, which are therefore part of what is
    // expected at start.
    Observed o;
    o.run.aboutMemo = o.run.aboutOk = true;
    return o;
}

// The index is the enumerator's value, and Describe and Differences use 0, 1 and 2 directly, so
// reordering ScrollBar would swap the names there. The reference points into o and lasts only as
// long as it does.
int& Bar(Observed& o, plant::ScrollBar bar) { return o.bars[static_cast<int>(bar)]; }

std::string Describe(const Observed& o)
{
    // Tells dayDue, which Differences leaves out; focus appears in neither.
    const RunState& r = o.run;
    std::string text = std::string("window ") + (o.windowShown ? "shown" : "closed") + ", timer " +
                       OnOff(r.timerOn) + " at " + std::to_string(r.interval) + ", single-step " +
                       OnOff(r.singleStepping) + ", Resume interval " + std::to_string(r.runInterval) +
                       ", About text " + OnOff(r.aboutMemo) + " OK " + OnOff(r.aboutOk) + " at " +
                       Text(r.aboutPlace) + ", wreck notice " + OnOff(r.noticeMemo) + " OK " +
                       OnOff(r.noticeOk) + " at " + Text(r.noticePlace) + ", reserves " +
                       std::to_string(r.reserve1) + "/" + std::to_string(r.reserve2) + ", day due " +
                       OnOff(r.dayDue) + ", bars Pump1 " + std::to_string(o.bars[0]) + " Pump2 " +
                       std::to_string(o.bars[1]) + " Rods " + std::to_string(o.bars[2]) + ", DayNo " +
                       std::to_string(o.dayNo) + ", Day shows \"" + o.dayText.toStdString() + "\"";
    return text;
}

std::string Differences(const Observed& expected, const Observed& shown)
{
    std::string text;
    // Expected comes first, shown second. Values are compared as worded, and equal ones add
    // nothing, so a full match gives an empty text. A misfit reads: timer expected on, shown off;
    // interval expected 800, shown 1.
    const auto differ = [&text](const char* what, const std::string& want, const std::string& got) {
        if (want != got)
            text += std::string(text.empty() ? "" : "; ") + what + " expected " + want + ", shown " + got;
    };
    const auto number = [](int n) { return std::to_string(n); };
    const RunState& e = expected.run;
    const RunState& s = shown.run;
    differ("window", expected.windowShown ? "shown" : "closed", shown.windowShown ? "shown" : "closed");
    differ("timer", OnOff(e.timerOn), OnOff(s.timerOn));
    differ("interval", number(e.interval), number(s.interval));
    differ("single-step", OnOff(e.singleStepping), OnOff(s.singleStepping));
    differ("Resume interval", number(e.runInterval), number(s.runInterval));
    differ("About text", OnOff(e.aboutMemo), OnOff(s.aboutMemo));
    differ("About OK", OnOff(e.aboutOk), OnOff(s.aboutOk));
    differ("About place", Text(e.aboutPlace), Text(s.aboutPlace));
    differ("wreck notice", OnOff(e.noticeMemo), OnOff(s.noticeMemo));
    differ("wreck OK", OnOff(e.noticeOk), OnOff(s.noticeOk));
    differ("notice place", Text(e.noticePlace), Text(s.noticePlace));
    differ("Reserve1", number(e.reserve1), number(s.reserve1));
    differ("Reserve2", number(e.reserve2), number(s.reserve2));
    differ("Pump1", number(expected.bars[0]), number(shown.bars[0]));
    differ("Pump2", number(expected.bars[1]), number(shown.bars[1]));
    differ("Rods", number(expected.bars[2]), number(shown.bars[2]));
    differ("DayNo", number(expected.dayNo), number(shown.dayNo));
    differ("Day", expected.dayText.toStdString(), shown.dayText.toStdString());
    return text;
}

}  // namespace monkey
