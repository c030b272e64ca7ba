// SPDX-License-Identifier: MIT
// The messages a day is to show.
#include "day_messages.h"

namespace monkey {

QStringList DayMessages(const plant::PlantState& before, const plant::PlantState& after, int pump1, int pump2)
{
    QStringList texts;
    // With pump 1 off and the reactor below 100 the day itself cannot arm the
    // message, so it comes only if an earlier day did.
    const bool atRest = pump1 == 0 && pump2 == 0 && after.TempA < 100 && after.TempB1 < 100 && after.TempB2 < 100 &&
                        after.TempC < 100 && after.TempD < 100;
    if (before.WasRunning && atRest)
        texts << QStringLiteral("Well done... shut down.");
    if (after.DayNo % 150 == 0)
        texts << QStringLiteral("Well done... still running after %1 days. You may want to try to shut down.")
                     .arg(after.DayNo);
    return texts;
}

}  // namespace monkey
