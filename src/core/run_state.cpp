/*
 * Defines the run's two shared statics with their starting values.
 */
#include "core/run_state.h"

namespace handhold {

float RunState::mountainHeight = kDefaultMountainHeight;
float RunState::difficultyLevel = 1;

}  // namespace handhold
