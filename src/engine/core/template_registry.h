// TemplateRegistry: stored templates (prefabs) by name, each a builder that fills in a fresh root
// object: its components, children and settings. Engine::Instantiate creates them by name or by
// the handle Register returned.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SceneObject;

struct TemplateHandle {
  int index = -1;
  bool Valid() const { return index >= 0; }
  bool operator==(const TemplateHandle&) const = default;
};

class TemplateRegistry {
 public:
  using Builder = std::function<void(SceneObject& root)>;

  // Registering a name again replaces its builder and keeps its handle.
  TemplateHandle Register(std::string name, Builder builder);
  // The handle of name, or an invalid one.
  TemplateHandle Find(std::string_view name) const;
  const Builder* BuilderOf(TemplateHandle handle) const;
  const std::string* NameOf(TemplateHandle handle) const;

 private:
  struct Entry {
    std::string name;
    Builder builder;
  };
  std::vector<Entry> entries_;
  std::map<std::string, int, std::less<>> byName_;
};

}  // namespace engine
