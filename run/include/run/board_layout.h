// SPDX-License-Identifier: MIT
// The board table: every control's name, kind, place and starting text.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>
#include <utility>

#include "plant/controls.h"
#include "run/memo_texts.h"
#include "run/place.h"

// The board under the menu bar: every control with its place, text and look.
// The window builds its controls from this table, the page's markup is
// written from it at build time, and the headless panel starts from it.
namespace run::layout {

inline constexpr int BoardWidth = 507;
inline constexpr int BoardHeight = 419;

enum class Kind { Label, Panel, ScrollBar, Memo, OkButton };

// Warnings are red and limits yellow, both bold; a warning is announced each
// time it appears.
enum class Look { Plain, Bold, Warning, Limit };

struct Control {
    const char* name;
    Kind kind;
    // The panel it sits in, or empty for the board itself.
    std::string_view parent;
    // Left and top within the parent. A label takes the size of its text;
    // the sizes given are those of the design font.
    Place place;
    const char* text;
    Look look;
    bool hidden;
    // What a screen reader calls it and, where it helps, what it is for.
    const char* accessibleName;
    const char* description;
    // What the run control gives it as the game starts, where it gives it
    // anything: the About text's place over the whole board, the banner's
    // full text.
    Place startPlace{};
    const char* startText = nullptr;
};

using enum Kind;
using enum Look;

// In creation order: a later control lies above an earlier one among the
// panels, bars, memos and buttons, which all lie above the labels, and the
// keyboard goes Pump1, Rods, Pump2, memAbout, BitBtn1, memDied, BitBtnDied.
// clang-format off
inline constexpr Control Controls[] = {
    {"Day",        Label,     "",       {64, 48, 8, 16},         "1",                 Plain,   false,
     "Day", "Day number of the game"},
    {"TxtDay",     Label,     "",       {16, 48, 30, 16},        "Day:",              Plain,   false,
     "", ""},
    {"TxtPwrN",    Label,     "",       {272, 168, 76, 16},      "Power Now:",        Plain,   false,
     "", ""},
    {"PwrNow",     Label,     "",       {352, 168, 16, 16},      "  --",              Plain,   false,
     "Power now", "Power made on the latest day"},
    {"TxtAvgPwr",  Label,     "",       {16, 72, 101, 16},       "Average Power:",    Plain,   false,
     "", ""},
    {"AvgPwr",     Label,     "",       {64, 96, 16, 16},        "   -",              Plain,   false,
     "Average power", "Average power over the days of this game"},
    {"TxtWrnC",    Label,     "",       {392, 168, 66, 16},      "Too High !",        Warning, true,
     "Power warning", "The power is over its limit"},
    {"TxtResLiq",  Label,     "",       {192, 296, 103, 16},     "<--  Reserve  -->", Plain,   false,
     "", ""},
    {"TxtResLiq2", Label,     "",       {192, 312, 100, 16},     " Liquid  in Loop",  Plain,   false,
     "", ""},
    {"ResL1",      Label,     "",       {152, 296, 42, 16},      "ResL1",             Plain,   false,
     "Loop 1 reserve", "Reserve liquid left in loop 1, in tens"},
    {"ResL2",      Label,     "",       {312, 296, 42, 16},      "ResL2",             Plain,   false,
     "Loop 2 reserve", "Reserve liquid left in loop 2, in tens"},
    {"Label3",     Label,     "",       {361, 147, 32, 16},      "2000",              Limit,   false,
     "Power limit", ""},
    {"P2V",        Label,     "",       {328, 40, 25, 16},       "P2V",               Plain,   false,
     "Pump 2 speed", "Speed of pump 2, 0 to 100"},
    {"P1V",        Label,     "",       {184, 40, 25, 16},       "P1V",               Plain,   false,
     "Pump 1 speed", "Speed of pump 1, 0 to 100"},
    {"Panel5",     Panel,     "",       {112, 8, 281, 25},       "Kelvara",           Plain,   false,
     "Banner", "", {}, "Kelvara, ver 29 Dec 08"},
    {"Pump1",      ScrollBar, "",       {161, 40, 17, 120},      "",                  Plain,   false,
     "Pump 1 control", "Up runs pump 1 faster"},
    {"Rods",       ScrollBar, "",       {33, 168, 17, 120},      "",                  Plain,   false,
     "Control rods", "Up makes the reactor hotter"},
    {"Pump2",      ScrollBar, "",       {305, 40, 17, 120},      "",                  Plain,   false,
     "Pump 2 control", "Up runs pump 2 faster"},
    {"Panel1",     Panel,     "",       {72, 192, 81, 97},       "",                  Plain,   false,
     "Reactor", ""},
    {"TtureA",     Label,     "Panel1", {24, 8, 41, 16},         "TtureA",            Plain,   true,
     "Reactor temperature", "Reactor temperature"},
    {"TxtRea",     Label,     "Panel1", {16, 80, 50, 16},        "Reactor",           Plain,   false,
     "", ""},
    {"TxtWrnA",    Label,     "Panel1", {16, 64, 50, 16},        "Too Hot",           Warning, true,
     "Reactor warning", "The reactor is over its limit"},
    {"Label1",     Label,     "Panel1", {24, 32, 24, 16},        "800",               Limit,   false,
     "Reactor limit", ""},
    {"Panel2",     Panel,     "",       {176, 192, 129, 97},     "",                  Plain,   false,
     "Heat exchanger", ""},
    {"TtureB1",    Label,     "Panel2", {8, 8, 51, 16},          "TtureB1",           Plain,   true,
     "Heat exchanger loop 1 temperature", "Heat exchanger temperature, loop 1 side"},
    {"TTureB2",    Label,     "Panel2", {96, 8, 55, 16},         "TTureB2",           Plain,   true,
     "Heat exchanger loop 2 temperature", "Heat exchanger temperature, loop 2 side"},
    {"TxtHE",      Label,     "Panel2", {16, 80, 103, 16},       "Heat Exchanger",    Plain,   false,
     "", ""},
    {"TxtWrnB",    Label,     "Panel2", {40, 64, 50, 16},        "Too Hot",           Warning, true,
     "Heat exchanger warning", "The heat exchanger is over its limit"},
    {"Label2",     Label,     "Panel2", {56, 32, 24, 16},        "500",               Limit,   false,
     "Heat exchanger limit", ""},
    {"Panel3",     Panel,     "",       {336, 192, 73, 65},      "",                  Plain,   false,
     "Turbine", ""},
    {"TtureC",     Label,     "Panel3", {24, 8, 42, 16},         "TtureC",            Plain,   true,
     "Turbine temperature", "Turbine temperature"},
    {"TxtTurb",    Label,     "Panel3", {8, 48, 49, 16},         "Turbine",           Plain,   false,
     "", ""},
    {"Panel4",     Panel,     "",       {432, 192, 65, 89},      "",                  Plain,   false,
     "Cooling tower", ""},
    {"TtureD",     Label,     "Panel4", {16, 8, 43, 16},         "TtureD",            Plain,   true,
     "Cooling tower temperature", "Cooling tower temperature"},
    {"TxtCool",    Label,     "Panel4", {8, 56, 49, 16},         "Cooling",           Plain,   false,
     "", ""},
    {"TxtTower",   Label,     "Panel4", {8, 72, 39, 16},         "Tower",             Plain,   false,
     "", ""},
    {"TxtWrnD",    Label,     "Panel4", {8, 44, 50, 16},         "Too Hot",           Warning, true,
     "Cooling tower warning", "The cooling tower is over its limit"},
    // The label reads 300; the check itself uses 200.
    {"Label4",     Label,     "Panel4", {16, 28, 24, 16},        "300",               Limit,   false,
     "Cooling tower limit", ""},
    {"memAbout",   Memo,      "",       {192, 344, 129, 49},     AboutText,           Bold,    false,
     "About", "OK or Enter starts the days", {16, 36, 490, 365}},
    {"BitBtn1",    OkButton,  "",       {216, 360, 89, 33},      "",                  Plain,   false,
     "OK, close About", ""},
    {"memDied",    Memo,      "",       {24, 272, 473, 129},     WreckText,           Plain,   true,
     "Wreck notice", "The plant is wrecked. OK or Enter starts a new game"},
    {"BitBtnDied", OkButton,  "",       {360, 352, 89, 33},      "",                  Plain,   true,
     "OK, start a new game", ""},
};
// clang-format on

inline constexpr std::size_t ControlCount = std::size(Controls);

// A control that shows one of the plant's outputs, named by the output's
// enum: the control's name is spelled from the enum, so the two cannot
// differ, and an entry out of its enum's place does not compile.
template <typename Output>
struct Shows {
    Output output;
    const char* name;
};
#define KELVARA_SHOWS(Output, name) \
    Shows<Output> { Output::name, #name }

// The controls that show the plant's outputs, each at the place of its enum.
// clang-format off
inline constexpr Shows<plant::ScrollBar> Bars[] = {
    KELVARA_SHOWS(plant::ScrollBar, Pump1),
    KELVARA_SHOWS(plant::ScrollBar, Pump2),
    KELVARA_SHOWS(plant::ScrollBar, Rods),
};
inline constexpr Shows<plant::Readout> Readouts[] = {
    KELVARA_SHOWS(plant::Readout, Day),
    KELVARA_SHOWS(plant::Readout, TtureA),
    KELVARA_SHOWS(plant::Readout, TtureB1),
    KELVARA_SHOWS(plant::Readout, TTureB2),
    KELVARA_SHOWS(plant::Readout, TtureC),
    KELVARA_SHOWS(plant::Readout, TtureD),
    KELVARA_SHOWS(plant::Readout, PwrNow),
    KELVARA_SHOWS(plant::Readout, AvgPwr),
    KELVARA_SHOWS(plant::Readout, ResL1),
    KELVARA_SHOWS(plant::Readout, ResL2),
    KELVARA_SHOWS(plant::Readout, P1V),
    KELVARA_SHOWS(plant::Readout, P2V),
};
inline constexpr Shows<plant::Warning> Warnings[] = {
    KELVARA_SHOWS(plant::Warning, TxtWrnA),
    KELVARA_SHOWS(plant::Warning, TxtWrnB),
    KELVARA_SHOWS(plant::Warning, TxtWrnC),
    KELVARA_SHOWS(plant::Warning, TxtWrnD),
};
// clang-format on
#undef KELVARA_SHOWS

// Where the control of that name stands in Controls; a name the table does
// not have stops the build where it is asked for at compile time.
constexpr std::size_t IndexOf(std::string_view name)
{
    for (std::size_t i = 0; i < ControlCount; ++i)
        if (Controls[i].name == name)
            return i;
    throw "no control of that name";
}

// One entry of an output's table: at the place of its enum, and a control
// of the board. Instantiated for each entry, so that the compiler names the
// entry out of place.
template <const auto& Table, std::size_t Entry>
constexpr bool InPlace()
{
    static_assert(plant::Index(Table[Entry].output) == Entry, "an output's control stands at the place of its enum");
    return IndexOf(Table[Entry].name) < ControlCount;
}

// Every enum before Count has its entry, each in its place.
template <const auto& Table, std::size_t Count, std::size_t... Entry>
constexpr bool EveryEntryInPlace(std::index_sequence<Entry...>)
{
    static_assert(std::size(Table) == Count, "every output has its control, and no more");
    return (InPlace<Table, Entry>() && ...);
}

static_assert(EveryEntryInPlace<Bars, plant::ScrollBarCount>(std::make_index_sequence<plant::ScrollBarCount>()));
static_assert(EveryEntryInPlace<Readouts, plant::ReadoutCount>(std::make_index_sequence<plant::ReadoutCount>()));
static_assert(EveryEntryInPlace<Warnings, plant::WarningCount>(std::make_index_sequence<plant::WarningCount>()));

// The names alone, in the order of their enums.
template <typename Output, std::size_t Count>
constexpr std::array<const char*, Count> Names(const Shows<Output> (&table)[Count])
{
    std::array<const char*, Count> names{};
    for (std::size_t i = 0; i < Count; ++i)
        names[i] = table[i].name;
    return names;
}

inline constexpr std::array BarControls = Names(Bars);
inline constexpr std::array ReadoutControls = Names(Readouts);
inline constexpr std::array WarningControls = Names(Warnings);

constexpr const Control& Named(std::string_view name) { return Controls[IndexOf(name)]; }

constexpr std::size_t IndexOf(plant::ScrollBar bar) { return IndexOf(BarControls[plant::Index(bar)]); }
constexpr std::size_t IndexOf(plant::Readout label) { return IndexOf(ReadoutControls[plant::Index(label)]); }
constexpr std::size_t IndexOf(plant::Warning label) { return IndexOf(WarningControls[plant::Index(label)]); }

}  // namespace run::layout
