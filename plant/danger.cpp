/*
 * Compares a station's value with its limit, shows or hides its warning and drains the reserves
 * that station uses; once either reserve is empty, the wreck notice goes up and the timer stops.
 */
#include "plant.h"

namespace plant {

std::uint8_t SubToZero(std::uint8_t a, std::uint8_t b)
{
    // Compared first, as the cast would wrap: 5 less 10 would give 251.
    return a < b ? 0 : static_cast<std::uint8_t>(a - b);
}

namespace {

struct DangerKind {
    Warning warning;
    bool drainsLoop1;
    bool drainsLoop2;
};

// Kinds 1 to 4: reactor, heat exchanger (in both loops), power, cooling tower.
constexpr DangerKind Kinds[] = {
    {Warning::TxtWrnA, true, false},
    {Warning::TxtWrnB, true, true},
    {Warning::TxtWrnC, false, true},
    {Warning::TxtWrnD, false, true},
};

}  // namespace

void Plant::CheckDanger(int kind, std::int32_t value, std::int32_t limit)
{
    const DangerKind& k = Kinds[kind - 1];
    const bool danger = value > limit;
    if (danger) {
        if (k.drainsLoop1)
            state.Reserve1 = SubToZero(state.Reserve1, Drain);
        if (k.drainsLoop2)
            state.Reserve2 = SubToZero(state.Reserve2, Drain);
    }
    // Set on quiet days too, so an earlier warning goes away.
    display_.SetWarningVisible(k.warning, danger);
}

void Plant::CheckWrecked()
{
    if (state.Reserve1 == 0 || state.Reserve2 == 0) {
        display_.ShowWreckNotice(WreckNoticePlace);
        display_.SetTimer1Enabled(false);
    }
}

}  // namespace plant
