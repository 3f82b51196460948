/*
 * Stores templates in a vector whose positions serve as handles, with a map from name to position.
 * Entries are never removed, so a handle stays good for the registry's lifetime.
 */
#include "engine/core/template_registry.h"

namespace engine {

TemplateHandle TemplateRegistry::Register(std::string name, Builder builder) {
  auto it = byName_.find(name);
  if (it != byName_.end()) {
    entries_[it->second].builder = std::move(builder);
    return {it->second};
  }
  int index = static_cast<int>(entries_.size());
  // The map copies name before the next line moves it away.
  byName_.emplace(name, index);
  entries_.push_back({std::move(name), std::move(builder)});
  return {index};
}

TemplateHandle TemplateRegistry::Find(std::string_view name) const {
  auto it = byName_.find(name);
  return it == byName_.end() ? TemplateHandle{} : TemplateHandle{it->second};
}

// Registering a new template may reallocate entries_ and invalidate this pointer.
const TemplateRegistry::Builder* TemplateRegistry::BuilderOf(TemplateHandle handle) const {
  if (handle.index < 0 || handle.index >= static_cast<int>(entries_.size())) return nullptr;
  return &entries_[handle.index].builder;
}

const std::string* TemplateRegistry::NameOf(TemplateHandle handle) const {
  if (handle.index < 0 || handle.index >= static_cast<int>(entries_.size())) return nullptr;
  return &entries_[handle.index].name;
}

}  // namespace engine
