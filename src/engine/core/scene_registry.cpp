/*
 * Maps scene names to builder functions.
 */
#include "engine/core/scene_registry.h"

namespace engine {

void SceneRegistry::Register(std::string name, Builder builder) {
  builders_[std::move(name)] = std::move(builder);
}

bool SceneRegistry::Has(std::string_view name) const {
  return builders_.find(name) != builders_.end();
}

// Map nodes don't move, so the pointer survives later registrations; re-registering the name
// replaces the builder behind it.
const SceneRegistry::Builder* SceneRegistry::Find(std::string_view name) const {
  auto it = builders_.find(name);
  return it == builders_.end() ? nullptr : &it->second;
}

}  // namespace engine
