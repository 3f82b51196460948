// Scene: the root objects of one loaded scene, which it owns. The engine keeps two: the active
// scene, replaced by each scene load, and the survivor scene, whose objects outlive every change.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

class Engine;
class SceneObject;

class Scene {
 public:
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& Name() const { return name_; }
  Engine& GetEngine() const { return engine_; }
  const std::vector<std::unique_ptr<SceneObject>>& Roots() const { return roots_; }
  // A new root object of this scene.
  SceneObject& CreateObject(std::string name);

 private:
  friend class Engine;
  friend class SceneObject;

  Scene(Engine& engine, std::string name);

  Engine& engine_;
  std::string name_;
  std::vector<std::unique_ptr<SceneObject>> roots_;
};

}  // namespace engine
