// Scenery's class-wide references and state, in one place: the run the background reads, which
// the run controller hands out when the game scene wakes, and the one shake, the one flash and the
// scroll-and-zoom camera's zoom switch. One reset puts them all back as a fresh process has them,
// for whatever starts over in one process.
#pragma once

namespace handhold {

class RunState;

void HandOutSceneryReferences(RunState& run);
void ResetSceneryReferences();

}  // namespace handhold
