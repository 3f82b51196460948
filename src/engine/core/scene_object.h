// SceneObject: a named thing in a scene, with a Transform, child objects and components. An
// object owns its components and its children; root objects are owned by their scene, or by the
// engine when they are kept across scene changes. Objects are created and destroyed through the
// Engine (or a Scene); destruction is deferred to the end of the tick.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"

namespace engine {

class Engine;
class Scene;

class SceneObject : public Handled {
 public:
  ~SceneObject() override;

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& Tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }

  bool ActiveSelf() const { return activeSelf_; }
  // Active itself and every parent active.
  bool ActiveInHierarchy() const { return activeInHierarchy_; }
  // Activating runs Awake/OnEnable down the hierarchy; deactivating runs OnDisable and stops the
  // routines of every component below.
  void SetActive(bool active);
  bool IsDestroyRequested() const { return destroyRequested_; }

  Transform& GetTransform() { return transform_; }
  const Transform& GetTransform() const { return transform_; }
  Engine& GetEngine() const { return engine_; }
  // The scene that owns this object's root (the engine's survivor scene for kept objects).
  Scene& GetScene() const { return *scene_; }
  SceneObject* Parent() const { return parent_; }
  const std::vector<std::unique_ptr<SceneObject>>& Children() const { return children_; }
  // Under newParent (nullptr: a root of this object's scene); see Transform::SetParent.
  void SetParent(SceneObject* newParent, bool worldPositionStays = true);

  // Adds a component built from args. On an active object its Awake and OnEnable run before this
  // returns (unless a template or scene is being built, then when building ends).
  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *owned;
    Attach(std::move(owned));
    return ref;
  }
  // The first component that is a T, or nullptr.
  template <class T>
  T* GetComponent() const {
    for (const auto& c : components_) {
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_) {
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
    return out;
  }
  // This object first, then its children depth first; inactive objects only when asked.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (const auto& child : children_) {
      if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive);
    return out;
  }
  // This object first, then its parents.
  template <class T>
  T* GetComponentInParent() const {
    for (const SceneObject* o = this; o; o = o->parent_) {
      if (T* t = o->GetComponent<T>()) return t;
    }
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

  Ref<SceneObject> SelfRef() { return Ref<SceneObject>(this); }

 private:
  friend class Engine;
  friend class Scene;
  friend class Transform;

  SceneObject(Engine& engine, Scene& scene, std::string name);
  void Attach(std::unique_ptr<Component> component);
  // Recomputes activeInHierarchy below this object after a change of state or parent.
  void RefreshActive();
  void MoveToScene(Scene& scene);
  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (const auto& c : components_) {
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
    for (const auto& child : children_) child->CollectInChildren(out, includeInactive);
  }

  Engine& engine_;
  Scene* scene_;
  std::string name_;
  std::string tag_;
  Transform transform_{*this};
  SceneObject* parent_ = nullptr;
  std::vector<std::unique_ptr<SceneObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool destroyRequested_ = false;
  uint64_t creationOrder_ = 0;
};

}  // namespace engine
