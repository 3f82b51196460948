// BodyAccessoryType: what the climber wears, by the value that indexes the accessory pictures and
// offsets and that the save file stores.
#pragma once

namespace handhold {

enum class BodyAccessoryType {
  None = 0,
  Hair1 = 1,
  Hair2 = 2,
  Hair3 = 3,
  Hair4 = 4,
  Hair5 = 5,
  Beard1 = 6,
  Beard2 = 7,
  Hat1 = 8,
  Hat2 = 9,
  Bow = 10,
  Sideburns = 11,
  Glasses = 12,
};

// Members of BodyAccessoryType, None included.
inline constexpr int kBodyAccessoryTypeCount = 13;

}  // namespace handhold
