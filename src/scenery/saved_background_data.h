// SavedBackgroundData: what the background remembers of each height it has shown, so a piece
// that comes back to that height (falling or climbing again) shows the same picture the same way
// round.
#pragma once

#include "scenery/mountain_environment.h"

namespace handhold {

struct SavedBackgroundData {
  int textureIndex = 0;  // into the environment's picture list
  MountainEnvironment environment = MountainEnvironment::Dirt;
  bool flipped = false;

  SavedBackgroundData(int _textureIndex, MountainEnvironment _environment, bool _flipped)
      : textureIndex(_textureIndex), environment(_environment), flipped(_flipped) {}

  friend bool operator==(const SavedBackgroundData&, const SavedBackgroundData&) = default;
};

}  // namespace handhold
