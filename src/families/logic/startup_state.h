// What the logic blocks keep of the run's start, per view (startup.h says what the start is).
// Its own header, so that the view's table (view_tables.h) holds it without including the
// start's functions, which read that table.
#pragma once

namespace logic {

// The one run state of the logic blocks outside the slot members. It is kept with the view's pin
// table (view_tables.h), which goes at Stop and with the view. It moves on as the sweeps of
// paints that move the simulation on begin; the flags each sweep serves (StartupSweep,
// FirstSweep) are read from it then.
struct StartupState {
    bool sweepBegun = false;      // a sweep of the run has begun
    bool lastSweepBegun = false;  // the run's first sweep 7 has begun
};

}  // namespace logic
