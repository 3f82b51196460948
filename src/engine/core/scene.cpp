/*
 * Creates root objects by asking the engine, passing this scene and no parent; the engine does the
 * construction.
 */
#include "engine/core/scene.h"

#include "engine/core/engine.h"
#include "engine/core/scene_object.h"

namespace engine {

Scene::Scene(Engine& engine, std::string name) : engine_(engine), name_(std::move(name)) {}

Scene::~Scene() = default;

SceneObject& Scene::CreateObject(std::string name) {
  return engine_.NewObject(std::move(name), *this, nullptr);
}

}  // namespace engine
