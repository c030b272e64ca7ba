// SPDX-License-Identifier: MIT
// The tests' way into a run control: the plant state and single-step mode to stage.
#pragma once

#include "plant/plant_state.h"
#include "run/run_control.h"

// Lets a test stage what play would take long to reach: a plant state (day
// 149, an empty reserve) or single-step mode. Only tests use it.
class RunControlPeer {
public:
    explicit RunControlPeer(run::RunControl& run) : run_(run) {}

    plant::PlantState& State() const { return run_.plant_.state; }
    void SetSingleStepping(bool on) const { run_.singleStepping_ = on; }

private:
    run::RunControl& run_;
};
