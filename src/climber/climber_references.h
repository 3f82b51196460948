// The climber's class-wide fields, in one place: the looks the customisation chose
// (PlayerCharacter::skinColour and accessoryType, Hand's clasped and open pictures) and the HUD's
// debug-move buttons. Nothing hands them out per run (the customisation writes the looks); one
// reset puts each back to its default, for whatever starts over in one process.
#pragma once

namespace handhold {

void ResetClimberReferences();

}  // namespace handhold
