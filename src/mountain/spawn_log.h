// SpawnLog: every object the spawners and the wind put on the mountain, in order: its kind, the
// tick and where it appeared; for gusts, the side and the length. Headless runs report it as the
// run summary's "spawns" section, so two runs of the same mountain can be compared entry by entry.
// The log lives as long as its engine, like the summary it reports to.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/engine_system.h"
#include "engine/core/vec3.h"

namespace engine {
class Engine;
}

namespace handhold {

struct SpawnLogEntry {
  std::string kind;  // "rock", "bird", "coin", "herb", "powerup" or "gust"
  uint64_t tick = 0;
  engine::Vec3 position;
  // Herbs: "stamina" or "health"; powerups: the type's name.
  std::string detail;
  // Gusts: the side it blows from, its length in seconds and whether it lengthened a gust.
  bool rightSide = false;
  float length = 0;
  bool lengthened = false;
};

class SpawnLog : public engine::EngineSystem {
 public:
  static constexpr const char* kSummarySection = "spawns";

  explicit SpawnLog(engine::Engine& owner);
  static SpawnLog& Of(engine::Engine& engine);

  void Record(std::string kind, engine::Vec3 position, std::string detail = {});
  void RecordGust(bool rightSide, float length, bool lengthened);
  const std::vector<SpawnLogEntry>& Entries() const { return entries; }
  void Clear() { entries.clear(); }

  nlohmann::json ToJson() const;

 private:
  engine::Engine& owner;
  std::vector<SpawnLogEntry> entries;
};

}  // namespace handhold
