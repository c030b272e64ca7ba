// SPDX-License-Identifier: MIT
// What the readouts and warnings are to show.
#include "board_readouts.h"

#include <QColor>
#include <QPalette>

#include "window_driver/find_control.h"

namespace monkey {

namespace {

// Works out what the board should show, reads what its labels do show, and words the differences
// for a failure message. The expected texts come from the layout or from the plant's state after a
// day, the shown ones from the form's labels found by name. Everything is matched by index, so
// these name lists, both expected boards and the labels read must keep one order. The pump
// readouts are checked apart, against their own scroll bars.
const char* const ReadoutNames[] = {"Day",    "TtureA", "TtureB1", "TTureB2", "TtureC",
                                    "TtureD", "PwrNow", "AvgPwr",  "ResL1",   "ResL2"};
const char* const WarningNames[] = {"TxtWrnA", "TxtWrnB", "TxtWrnC", "TxtWrnD"};

QString Decimal(long long n) { return QString::number(n); }

}  // namespace

BoardTexts LayoutBoard()
{
    BoardTexts b;
    // Compared character for character, so the leading spaces of the two power texts count.
    b.readouts = {"1", "TtureA", "TtureB1", "TTureB2", "TtureC", "TtureD", "  --", "   -", "ResL1", "ResL2"};
    return b;
}

BoardTexts BoardAfterDay(const plant::PlantState& s)
{
    BoardTexts b;
    // The average and the reserves drop their fraction: a sum of 2500 over 3 days shows 833, a
    // reserve of 1999 shows 199. DayNo must not be 0 here.
    b.readouts = {Decimal(s.DayNo),         Decimal(s.TempA),        Decimal(s.TempB1),   Decimal(s.TempB2),
                  Decimal(s.TempC),         Decimal(s.TempD),        Decimal(s.CurPower), Decimal(s.PowerSum / s.DayNo),
                  Decimal(s.Reserve1 / 10), Decimal(s.Reserve2 / 10)};
    // A value on its limit gives no warning: TempA at 800 is quiet, at 801 it warns. The third
    // warning follows power, not a temperature.
    b.warnings = {s.TempA > 800, s.TempB1 > 500, s.CurPower > 2000, s.TempD > 200};
    return b;
}

BoardTexts ReadBoard(TKRN05f1& form)
{
    BoardTexts b;
    const QLabel* const readouts[] = {
        driver::Find<AutoSizeLabel>(form, "Day"),     driver::Find<AutoSizeLabel>(form, "TtureA"),
        driver::Find<AutoSizeLabel>(form, "TtureB1"), driver::Find<AutoSizeLabel>(form, "TTureB2"),
        driver::Find<AutoSizeLabel>(form, "TtureC"),  driver::Find<AutoSizeLabel>(form, "TtureD"),
        driver::Find<AutoSizeLabel>(form, "PwrNow"),  driver::Find<AutoSizeLabel>(form, "AvgPwr"),
        driver::Find<AutoSizeLabel>(form, "ResL1"),   driver::Find<AutoSizeLabel>(form, "ResL2")};
    for (std::size_t i = 0; i < b.readouts.size(); ++i)
        b.readouts[i] = readouts[i]->text();
    const QLabel* const warnings[] = {
        driver::Find<AutoSizeLabel>(form, "TxtWrnA"), driver::Find<AutoSizeLabel>(form, "TxtWrnB"),
        driver::Find<AutoSizeLabel>(form, "TxtWrnC"), driver::Find<AutoSizeLabel>(form, "TxtWrnD")};
    // Asks whether the label would show with the form up, so a hidden form doesn't make each
    // warning look hidden.
    for (std::size_t i = 0; i < b.warnings.size(); ++i)
        b.warnings[i] = warnings[i]->isVisibleTo(&form);
    return b;
}

std::string BoardDifferences(const BoardTexts& expected, const BoardTexts& shown)
{
    std::string text;
    const auto add = [&text](const std::string& difference) { text += (text.empty() ? "" : "; ") + difference; };
    for (std::size_t i = 0; i < expected.readouts.size(); ++i)
        if (expected.readouts[i] != shown.readouts[i])
            add(std::string(ReadoutNames[i]) + " shows \"" + shown.readouts[i].toStdString() + "\", expected \"" +
                expected.readouts[i].toStdString() + "\"");
    for (std::size_t i = 0; i < expected.warnings.size(); ++i)
        if (expected.warnings[i] != shown.warnings[i])
            add(std::string(WarningNames[i]) + (shown.warnings[i] ? " shown" : " hidden") + ", expected " +
                (expected.warnings[i] ? "shown" : "hidden"));
    return text;
}

std::string PumpReadoutFault(TKRN05f1& form)
{
    const struct {
        const char* name;
        const QScrollBar* bar;
        const AutoSizeLabel* readout;
    } pumps[] = {{"P1V", driver::Find<ControlScrollBar>(form, "Pump1"), driver::Find<AutoSizeLabel>(form, "P1V")},
                 {"P2V", driver::Find<ControlScrollBar>(form, "Pump2"), driver::Find<AutoSizeLabel>(form, "P2V")}};
    // Stops at the first fault, so one on Pump1 hides any on Pump2.
    for (const auto& pump : pumps) {
        const int speed = 100 - pump.bar->value();
        if (pump.readout->text() != Decimal(speed))
            return std::string(pump.name) + " shows \"" + pump.readout->text().toStdString() + "\" for speed " +
                   std::to_string(speed);
        // Position 10 is speed 90 and wants yellow; position 11 is speed 89 and wants no hue.
        const auto want = speed > 89 ? std::optional(run::Yellow) : std::nullopt;
        if (pump.readout->Hue() != want)
            return std::string(pump.name) + " is in the wrong colour at speed " + std::to_string(speed);
    }
    return {};
}

}  // namespace monkey
