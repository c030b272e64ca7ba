// SPDX-License-Identifier: MIT
// The messages a day is to show.
#pragma once

#include <string>

#include <QStringList>

#include "plant/plant_state.h"

namespace monkey {

// The messages one day is to show, in order: the shut-down message on the day
// a plant that has run comes to rest (both pumps off, every temperature below
// 100), then the milestone on every 150th day.
QStringList DayMessages(const plant::PlantState& before, const plant::PlantState& after, int pump1, int pump2);

}  // namespace monkey
