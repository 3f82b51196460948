/*
 * Names an environment through a switch with no default label, so a value outside the enumeration
 * leaves the switch and comes back as its number, as 9 gives "9".
 */
#include "scenery/mountain_environment.h"

namespace handhold {

std::string MountainEnvironmentName(MountainEnvironment environment) {
  switch (environment) {
    case MountainEnvironment::Sky:
      return "Sky";
    case MountainEnvironment::Dirt:
      return "Dirt";
    case MountainEnvironment::Ice:
      return "Ice";
    case MountainEnvironment::DirtToIce:
      return "DirtToIce";
    case MountainEnvironment::Snow:
      return "Snow";
    case MountainEnvironment::IceToSnow:
      return "IceToSnow";
  }
  return std::to_string(static_cast<int>(environment));
}

}  // namespace handhold
