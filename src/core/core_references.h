// The application core's class-wide references (Main's services, set by Main when the root object
// wakes) and the run's two class-wide figures (RunState::mountainHeight and difficultyLevel). One
// reset puts them all back as a fresh process has them, for whatever starts over in one process:
// the tests' shared run fixture.
#pragma once

namespace handhold {

void ResetCoreReferences();

}  // namespace handhold
