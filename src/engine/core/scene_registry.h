// SceneRegistry: scenes by name, each a builder function that creates the scene's objects.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace engine {

class Scene;

class SceneRegistry {
 public:
  using Builder = std::function<void(Scene&)>;

  // Registering a name again replaces its builder.
  void Register(std::string name, Builder builder);
  bool Has(std::string_view name) const;
  // The builder of name, or nullptr.
  const Builder* Find(std::string_view name) const;

 private:
  std::map<std::string, Builder, std::less<>> builders_;
};

}  // namespace engine
