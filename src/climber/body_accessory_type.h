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

// The member's name as the code spells it ("Glasses"); "None" for a value outside the type.
inline const char* BodyAccessoryTypeName(BodyAccessoryType type) {
  constexpr const char* kNames[kBodyAccessoryTypeCount] = {
      "None",   "Hair1", "Hair2", "Hair3", "Hair4",     "Hair5",  "Beard1",
      "Beard2", "Hat1",  "Hat2",  "Bow",   "Sideburns", "Glasses"};
  const int index = static_cast<int>(type);
  return index >= 0 && index < kBodyAccessoryTypeCount ? kNames[index] : "None";
}

}  // namespace handhold
