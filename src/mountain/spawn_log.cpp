/*
 * Keeps a growing list of spawns and gusts, stamped with the engine's tick count, and turns it
 * into JSON when the run summary asks. The spawners append through the two record methods, and
 * list order is call order.
 */
#include "mountain/spawn_log.h"

#include <utility>

#include "engine/core/engine.h"
#include "engine/diagnostics/run_summary.h"

namespace handhold {

SpawnLog::SpawnLog(engine::Engine& owner) : owner(owner) {
  // The callback holds a bare pointer to this log and reads the entries when it is called, not
  // now, so the log must stay alive while the section is registered.
  owner.System<engine::RunSummary>().SetSection(kSummarySection, [this] { return ToJson(); });
}

SpawnLog& SpawnLog::Of(engine::Engine& engine) {
  return engine.System<SpawnLog>();
}

void SpawnLog::Record(std::string kind, engine::Vec3 position, std::string detail) {
  SpawnLogEntry entry;
  entry.kind = std::move(kind);
  entry.tick = owner.GetTime().TickCount();
  entry.position = position;
  entry.detail = std::move(detail);
  entries.push_back(std::move(entry));
}

void SpawnLog::RecordGust(bool rightSide, float length, bool lengthened) {
  SpawnLogEntry entry;
  entry.kind = "gust";
  entry.tick = owner.GetTime().TickCount();
  entry.rightSide = rightSide;
  entry.length = length;
  entry.lengthened = lengthened;
  entries.push_back(std::move(entry));
}

nlohmann::json SpawnLog::ToJson() const {
  nlohmann::json out = nlohmann::json::array();
  for (const SpawnLogEntry& e : entries) {
    nlohmann::json j = {{"kind", e.kind}, {"tick", e.tick}};
    // The kind text alone decides which fields are written, so an object recorded under "gust"
    // would lose its position and detail.
    if (e.kind == "gust") {
      j["side"] = e.rightSide ? "right" : "left";
      j["length"] = e.length;
      j["lengthened"] = e.lengthened;
    } else {
      j["position"] = {e.position.x, e.position.y, e.position.z};
      if (!e.detail.empty()) j["detail"] = e.detail;
    }
    out.push_back(std::move(j));
  }
  return out;
}

}  // namespace handhold
