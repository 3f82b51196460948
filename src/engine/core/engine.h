// Engine: the object model's owner and its frame loop. It holds the active scene and the survivor
// scene, the registries of scenes and templates, the clock, the routine scheduler and the systems
// (input, physics, ...), and runs one tick at a time:
//
//   1. the clock advances (1/60 s of real time, that times the time scale of game time);
//   2. systems begin the tick (input takes this tick's queued events); a requested scene load
//      happens (old objects destroyed with their hooks, the new scene built and awoken);
//   3. each physics step this tick owes: pending Starts, FixedUpdate, the physics step and its
//      contact hooks;
//   4. pending Starts, Update; the routine pass; afterUpdate (tweens); pending Starts, LateUpdate;
//   5. the sweep: objects and components asked to be destroyed get OnDisable and OnDestroy, lose
//      their routines and event bindings, are announced through objectDestroyed and are freed.
//
// Objects created during a tick act from the next hook that reaches them, never twice in one pass.
// Several engines may exist one after another (or side by side) in one process.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/engine_system.h"
#include "engine/core/event.h"
#include "engine/core/routine_scheduler.h"
#include "engine/core/scene.h"
#include "engine/core/scene_load.h"
#include "engine/core/scene_object.h"
#include "engine/core/scene_registry.h"
#include "engine/core/template_registry.h"
#include "engine/core/time.h"

namespace engine {

class Engine {
 public:
  Engine();
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  Time& GetTime() { return time_; }
  const Time& GetTime() const { return time_; }

  // ---- objects
  // A new object: a root of the active scene, or a child of parent.
  SceneObject& CreateObject(std::string name, SceneObject* parent = nullptr);
  // Asks for destruction at the end of this tick (of the next one, between ticks). Children go
  // with their parent.
  void Destroy(SceneObject& object);
  void Destroy(Component& component);
  // Moves a root object to the survivor scene, so scene loads leave it alone.
  void KeepAcrossScenes(SceneObject& object);
  // The first active object of that name (active scene first, then survivors), or nullptr.
  SceneObject* Find(std::string_view name) const;
  // The first component of type T on an active object, or nullptr.
  template <class T>
  T* FindComponent() const {
    T* found = nullptr;
    ForEachObject([&](SceneObject& o) {
      if (found || !o.ActiveInHierarchy() || o.IsDestroyRequested()) return;
      found = o.GetComponent<T>();
    });
    return found;
  }
  template <class T>
  std::vector<T*> FindComponents() const {
    std::vector<T*> out;
    ForEachObject([&](SceneObject& o) {
      if (!o.ActiveInHierarchy() || o.IsDestroyRequested()) return;
      for (T* t : o.GetComponents<T>()) out.push_back(t);
    });
    return out;
  }
  // Every object, pre-order: the active scene's, then the survivors'.
  template <class F>
  void ForEachObject(F&& visit) const {
    for (const Scene* s : {activeScene_.get(), survivors_.get()}) {
      for (size_t i = 0; i < s->roots_.size(); ++i) VisitTree(*s->roots_[i], visit);
    }
  }

  // Counts moves of objects within the hierarchy (reparenting, keeping across scenes), so a pass
  // that keeps objects in hierarchy order can tell when to walk the tree again.
  uint64_t HierarchyChanges() const { return hierarchyChanges_; }

  Scene& ActiveScene() { return *activeScene_; }
  Scene& Survivors() { return *survivors_; }

  // ---- scenes and templates
  SceneRegistry& Scenes() { return scenes_; }
  TemplateRegistry& Templates() { return templates_; }
  // Requests a scene change; it happens at the start of the next tick.
  SceneLoad LoadScene(std::string_view name);
  // Builds a template. With a position, the new root is placed there (world space) before it
  // wakes. Returns nullptr (and logs) for an unknown template.
  SceneObject* Instantiate(std::string_view templateName, SceneObject* parent = nullptr,
                           std::optional<Vec3> position = std::nullopt);
  SceneObject* Instantiate(TemplateHandle handle, SceneObject* parent = nullptr,
                           std::optional<Vec3> position = std::nullopt);
  // Runs build with hooks held back: objects and components it creates wake together when it
  // returns, so a builder can wire everything before any Awake runs.
  template <class F>
  void Build(F&& build) {
    BeginBuild();
    build();
    EndBuild();
  }

  // ---- frame loop
  void Tick();
  // Runs the ticks that `seconds` of real time call for, at most MaxTicksPerAdvance(); time beyond
  // the cap is dropped so a stall never spirals. Returns the ticks run.
  int AdvanceRealTime(double seconds);
  int MaxTicksPerAdvance() const { return maxTicksPerAdvance_; }
  void SetMaxTicksPerAdvance(int ticks) { maxTicksPerAdvance_ = ticks < 1 ? 1 : ticks; }
  // Tells every live component that the app went to the background or came back.
  void SetAppPaused(bool paused);
  bool AppPaused() const { return appPaused_; }

  // A hash of every object's name, active flag and transform, then of each system's state.
  uint64_t HashState() const;

  // ---- systems
  // The engine's T, created on first use (T derives from EngineSystem and is built from Engine&).
  template <class T>
  T& System() {
    auto it = systemIndex_.find(std::type_index(typeid(T)));
    if (it != systemIndex_.end()) return static_cast<T&>(*it->second);
    auto owned = std::make_unique<T>(*this);
    T& ref = *owned;
    systemIndex_.emplace(std::type_index(typeid(T)), owned.get());
    systems_.push_back(std::move(owned));
    return ref;
  }
  template <class T>
  T* FindSystem() const {
    auto it = systemIndex_.find(std::type_index(typeid(T)));
    return it == systemIndex_.end() ? nullptr : static_cast<T*>(it->second);
  }

  RoutineScheduler& Routines() { return routines_; }

  // Raised in the sweep for each object about to be freed, after its OnDestroy hooks (tweens and
  // other libraries drop what they hold for it).
  Event<SceneObject&> objectDestroyed;
  // Raised every tick after Update and the routine pass, before LateUpdate.
  Event<> afterUpdate;

 private:
  friend class Component;
  friend class SceneObject;
  friend class Scene;

  struct DestroyRequest {
    SlotId slot;
    bool isObject;
  };
  struct PendingLoad {
    std::shared_ptr<SceneLoad::State> state;
  };

  template <class F>
  static void VisitTree(SceneObject& o, F& visit) {
    visit(o);
    for (size_t i = 0; i < o.children_.size(); ++i) VisitTree(*o.children_[i], visit);
  }

  SceneObject& NewObject(std::string name, Scene& scene, SceneObject* parent);
  void OnAttached(Component& component);
  void ReconcileComponent(Component& component);
  void ReconcileTree(SceneObject& object);
  void BeginBuild() { ++buildDepth_; }
  void EndBuild();
  void RunStarts();
  void RunPass(void (Component::*hook)());
  void Sweep();
  void SweepBatch(std::vector<DestroyRequest> batch);
  void ApplyPendingLoads();
  void DestroyAllIn(Scene& scene);

  Time time_;
  RoutineScheduler routines_{time_};
  std::unique_ptr<Scene> activeScene_;
  std::unique_ptr<Scene> survivors_;
  SceneRegistry scenes_;
  TemplateRegistry templates_;
  std::vector<Component*> components_;  // creation order: the order of every pass
  std::vector<Ref<Component>> startQueue_;
  std::vector<DestroyRequest> destroyRequests_;
  std::vector<Ref<Component>> builtComponents_;
  std::vector<PendingLoad> pendingLoads_;
  std::vector<std::unique_ptr<EngineSystem>> systems_;
  std::unordered_map<std::type_index, EngineSystem*> systemIndex_;
  int buildDepth_ = 0;
  int maxTicksPerAdvance_ = 5;
  double realAccumulator_ = 0;
  uint64_t objectsCreated_ = 0;
  uint64_t hierarchyChanges_ = 0;
  bool inTick_ = false;
  bool appPaused_ = false;
  bool shuttingDown_ = false;
};

}  // namespace engine
