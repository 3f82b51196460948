/*
 * Keeps the object tree consistent as objects are attached, moved and switched on or off. Each
 * method changes ownership and flags here first, then tells the engine, which reacts to the
 * finished state. Reparenting moves the owning pointer between child and root lists and then
 * refreshes scene, transform and active state in that order.
 */
#include "engine/core/scene_object.h"

#include <algorithm>

#include <spdlog/spdlog.h>

#include "engine/core/engine.h"
#include "engine/core/scene.h"

namespace engine {

SceneObject::SceneObject(Engine& engine, Scene& scene, std::string name)
    : engine_(engine), scene_(&scene), name_(std::move(name)) {}

SceneObject::~SceneObject() {
  // Children first, then components, so a component's destructor may still look at its object.
  children_.clear();
  components_.clear();
}

void SceneObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  RefreshActive();
  engine_.ReconcileTree(*this);
}

// Runs parent before children, because each child reads its parent's freshly computed flag.
void SceneObject::RefreshActive() {
  activeInHierarchy_ = activeSelf_ && (!parent_ || parent_->activeInHierarchy_);
  for (auto& child : children_) child->RefreshActive();
}

void SceneObject::Attach(std::unique_ptr<Component> component) {
  component->object_ = this;
  // A component added to an object already awaiting destruction is marked to go with it.
  if (destroyRequested_) component->destroyRequested_ = true;
  Component& c = *component;
  components_.push_back(std::move(component));
  engine_.OnAttached(c);
}

void SceneObject::MoveToScene(Scene& scene) {
  scene_ = &scene;
  for (auto& child : children_) child->MoveToScene(scene);
}

void SceneObject::SetParent(SceneObject* newParent, bool worldPositionStays) {
  if (newParent == parent_) return;
  // IsChildOf counts the transform itself, so this also refuses an object as its own parent.
  if (newParent && newParent->GetTransform().IsChildOf(transform_)) {
    spdlog::warn(
        "Cannot put '{}' under '{}', which is inside it; pick a parent outside its "
        "hierarchy",
        name_, newParent->Name());
    return;
  }
  if (newParent && &newParent->GetEngine() != &engine_) {
    spdlog::warn("Cannot put '{}' under '{}' of another engine", name_, newParent->Name());
    return;
  }
  // World values must be read while parent_ still names the old parent.
  Vec3 worldPos = transform_.Position();
  float worldRot = transform_.Rotation();
  Vec3 worldScale = transform_.LossyScale();

  // Take ownership out of the old owner.
  std::unique_ptr<SceneObject> self;
  auto& from = parent_ ? parent_->children_ : scene_->roots_;
  auto it = std::find_if(from.begin(), from.end(), [&](const auto& p) { return p.get() == this; });
  // self keeps the object alive while its emptied entry is erased from the old list.
  self = std::move(*it);
  from.erase(it);

  Scene* target = newParent ? newParent->scene_ : scene_;
  parent_ = newParent;
  (newParent ? newParent->children_ : target->roots_).push_back(std::move(self));
  MoveToScene(*target);
  ++engine_.hierarchyChanges_;
  if (newParent && newParent->destroyRequested_) engine_.Destroy(*this);

  transform_.MarkSubtreeDirty();
  if (worldPositionStays) {
    transform_.SetPosition(worldPos);
    transform_.SetRotation(worldRot);
    Vec3 parentScale = newParent ? newParent->GetTransform().LossyScale() : Vec3::One();
    // World scale 6 under a parent scale of 2 gives local 3; under 0 it stays 6.
    auto safeDiv = [](float a, float b) { return b == 0 ? a : a / b; };
    transform_.SetLocalScale({safeDiv(worldScale.x, parentScale.x),
                              safeDiv(worldScale.y, parentScale.y),
                              safeDiv(worldScale.z, parentScale.z)});
  }
  bool wasActive = activeInHierarchy_;
  RefreshActive();
  // Skipped when the effective state is unchanged, as between two active parents.
  if (wasActive != activeInHierarchy_) engine_.ReconcileTree(*this);
}

}  // namespace engine
