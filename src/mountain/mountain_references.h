// The mountain's class-wide references, in one place: the run controller hands them out when the
// game scene wakes (the wind's and the terrain spawner's run controller and climber, the
// tutorial's spawners and climber), and one reset clears them with the rest of the mountain's
// class-wide state (the wind, the terrain spawner its pieces report to, the coin boost).
#pragma once

namespace handhold {

class GameManager;

void HandOutMountainReferences(GameManager& gameManager);
void ResetMountainReferences();

}  // namespace handhold
