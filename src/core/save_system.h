// SaveSystem: keeps the one PlayerData record in "playerdata.sav" in the per-user data directory.
// A save never leaves a half-written file behind: it writes a temporary file beside the save,
// flushes it to disk and renames it over the old one. A file that cannot be read is moved aside
// (never overwritten) before the game starts again from a default record.
#pragma once

#include <cstddef>
#include <filesystem>

#include "core/player_data.h"

namespace handhold {

class SaveSystem {
 public:
  static constexpr const char* kFileName = "playerdata.sav";
  static constexpr const char* kUnreadableSuffix = ".unreadable";
  // A real save is well under a kilobyte; anything this large is not one of ours.
  static constexpr size_t kMaxFileBytes = 1 << 20;

  explicit SaveSystem(std::filesystem::path dataDirectory);

  // Writes the record, creating or replacing the file; false (and a logged error) on failure,
  // in which case the previous file is untouched.
  bool SavePlayerData(const PlayerData& DataToSave) const;
  // The record from the file. A missing file gets a default record written first; an unreadable
  // one is moved aside to "playerdata.sav.unreadable" (or the first free ".unreadable.N" after it)
  // and replaced by a default record.
  PlayerData LoadPlayerData() const;

  std::filesystem::path FilePath() const { return dataDirectory / kFileName; }

 private:
  void MoveAside() const;

  std::filesystem::path dataDirectory;
};

}  // namespace handhold
