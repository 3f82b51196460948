/*
 * Drives the life of scenes, objects and components. Tick begins time and systems, applies queued
 * scene loads, runs the fixed steps, then Update, routines and LateUpdate, and ends with the
 * sweep. Destroy only marks and queues; Sweep calls the last hooks and frees. While a scene or
 * template is being built, hooks are held back until the outermost EndBuild, so they see the
 * finished tree. ReconcileComponent is where a component's flags turn into Awake, OnEnable and
 * OnDisable.
 */
#include "engine/core/engine.h"

#include <algorithm>
#include <cmath>

#include <spdlog/spdlog.h>

#include "engine/core/state_hasher.h"

namespace engine {

namespace {
// A tick that kept raising destroy requests from OnDestroy would never end; this many rounds of
// the sweep are far beyond any real chain.
constexpr int kMaxSweepRounds = 64;
}  // namespace

Engine::Engine() : activeScene_(new Scene(*this, "")), survivors_(new Scene(*this, "Survivors")) {}

// The sweep comes first so that OnDisable and OnDestroy run while both scenes and all systems
// still exist. Objects it left behind, such as ones created by those last hooks, are then freed
// without hooks.
Engine::~Engine() {
  shuttingDown_ = true;
  pendingLoads_.clear();
  DestroyAllIn(*activeScene_);
  DestroyAllIn(*survivors_);
  Sweep();
  routines_.Clear();
  activeScene_->roots_.clear();
  survivors_->roots_.clear();
  components_.clear();
  // Systems go last, newest first: components may have used them up to their OnDestroy. Each
  // leaves the lookup before it goes, so an older system shutting down never finds a freed one.
  while (!systems_.empty()) {
    std::unique_ptr<EngineSystem> last = std::move(systems_.back());
    systems_.pop_back();
    std::erase_if(systemIndex_, [&](const auto& entry) { return entry.second == last.get(); });
    last.reset();
  }
}

SceneObject& Engine::NewObject(std::string name, Scene& scene, SceneObject* parent) {
  std::unique_ptr<SceneObject> owned(new SceneObject(*this, scene, std::move(name)));
  SceneObject& o = *owned;
  o.creationOrder_ = ++objectsCreated_;
  o.parent_ = parent;
  if (parent) {
    parent->children_.push_back(std::move(owned));
    o.RefreshActive();
    // A child added under a doomed parent needs no request of its own: it is freed with the
    // parent's subtree.
    if (parent->destroyRequested_) o.destroyRequested_ = true;
  } else {
    scene.roots_.push_back(std::move(owned));
  }
  return o;
}

SceneObject& Engine::CreateObject(std::string name, SceneObject* parent) {
  if (parent && &parent->GetEngine() != this) {
    spdlog::warn("CreateObject: parent '{}' belongs to another engine; creating '{}' as a root",
                 parent->Name(), name);
    parent = nullptr;
  }
  return NewObject(std::move(name), parent ? parent->GetScene() : *activeScene_, parent);
}

// The position in components_ is the order in which the per-tick passes call components, so it is
// taken at once even when a build delays the hooks.
void Engine::OnAttached(Component& component) {
  components_.push_back(&component);
  if (buildDepth_ > 0) {
    builtComponents_.push_back(Ref<Component>(&component));
    return;
  }
  ReconcileComponent(component);
}

// Compares what the component has been told with what its flags now say and calls the hooks for
// the difference. Calling it again without a change raises no hook.
void Engine::ReconcileComponent(Component& c) {
  if (buildDepth_ > 0 || c.destroyRequested_ || c.freeing_) return;
  SceneObject& o = *c.object_;
  if (o.activeInHierarchy_ && !c.awoken_) {
    // Set before the call, so an Awake that enables or disables its own component does not run
    // Awake twice.
    c.awoken_ = true;
    c.Awake();
  }
  // Worked out after Awake, which may have disabled the component or asked for its destruction.
  bool live = o.activeInHierarchy_ && c.enabled_ && !c.destroyRequested_;
  if (live && !c.enabledNotified_) {
    c.enabledNotified_ = true;
    c.OnLiveChanged(true);
    c.OnEnable();
    // Start waits for the next RunStarts. A component switched off and on before then is queued
    // twice, and RunStarts skips the second entry.
    if (!c.started_) startQueue_.push_back(Ref<Component>(&c));
  } else if (!live && c.enabledNotified_) {
    c.enabledNotified_ = false;
    c.OnDisable();
    c.OnLiveChanged(false);
  }
  // Disabling a component leaves its routines running; only an inactive object ends them.
  if (!o.activeInHierarchy_) routines_.StopAll(c);
}

// Tells an object's own components first and then its children, so a parent wakes before what
// hangs under it.
void Engine::ReconcileTree(SceneObject& object) {
  if (buildDepth_ > 0) return;
  Ref<SceneObject> self(&object);
  // Hooks may add components or move children, so walk by index and through handles.
  for (size_t i = 0; i < object.components_.size(); ++i) {
    ReconcileComponent(*object.components_[i]);
    if (!self) return;
  }
  std::vector<Ref<SceneObject>> children;
  children.reserve(object.children_.size());
  for (auto& child : object.children_) children.emplace_back(child.get());
  for (auto& child : children) {
    // A child that an earlier hook freed or moved to another parent is passed over.
    if (SceneObject* c = child.Get(); c && c->parent_ == &object) ReconcileTree(*c);
  }
}

// Nested builds share one list: a template instantiated inside a scene builder takes the depth
// from 2 to 1 and returns here, and its components are reconciled with the scene's when the depth
// reaches 0.
void Engine::EndBuild() {
  if (--buildDepth_ > 0) return;
  // Moved out first, because the hooks below may start a build that fills the list again.
  std::vector<Ref<Component>> built = std::move(builtComponents_);
  builtComponents_.clear();
  for (auto& ref : built) {
    if (Component* c = ref.Get()) ReconcileComponent(*c);
  }
}

void Engine::Destroy(SceneObject& object) {
  if (object.destroyRequested_) return;
  if (&object.GetEngine() != this) {
    spdlog::warn("Destroy: '{}' belongs to another engine; destroy it through its own",
                 object.Name());
    return;
  }
  // Mark the whole subtree now so nothing in it gets another hook this tick.
  auto mark = [](SceneObject& x) {
    x.destroyRequested_ = true;
    for (auto& c : x.components_) c->destroyRequested_ = true;
  };
  VisitTree(object, mark);
  // One request stands for the whole subtree. The descendants are already marked, so a later
  // Destroy on one of them returns early.
  destroyRequests_.push_back({object.Slot(), true});
}

void Engine::Destroy(Component& component) {
  if (component.destroyRequested_) return;
  component.destroyRequested_ = true;
  destroyRequests_.push_back({component.Slot(), false});
}

// Hands ownership from the active scene's root list to the survivors', which ApplyPendingLoads
// does not destroy. An object already there is left as it is.
void Engine::KeepAcrossScenes(SceneObject& object) {
  if (object.parent_) {
    spdlog::warn("KeepAcrossScenes keeps root objects only; '{}' has a parent: detach it first",
                 object.Name());
    return;
  }
  if (object.scene_ == survivors_.get()) return;
  auto& from = object.scene_->roots_;
  auto it =
      std::find_if(from.begin(), from.end(), [&](const auto& p) { return p.get() == &object; });
  // Taken out before the erase, which would otherwise delete the object.
  std::unique_ptr<SceneObject> owned = std::move(*it);
  from.erase(it);
  survivors_->roots_.push_back(std::move(owned));
  object.MoveToScene(*survivors_);
  ++hierarchyChanges_;
}

SceneObject* Engine::Find(std::string_view name) const {
  SceneObject* found = nullptr;
  ForEachObject([&](SceneObject& o) {
    // The walk goes on after a match, so the test on found keeps the first of several objects with
    // the same name.
    if (!found && o.ActiveInHierarchy() && !o.IsDestroyRequested() && o.Name() == name) found = &o;
  });
  return found;
}

// Only queues the load, which is carried out near the start of a later tick, so the calling hook
// does not lose its scene while it runs. The returned handle shares its state with the queue entry
// and so sees the outcome; an unknown name comes back already done and failed.
SceneLoad Engine::LoadScene(std::string_view name) {
  auto state = std::make_shared<SceneLoad::State>();
  state->name = std::string(name);
  if (!scenes_.Has(name)) {
    spdlog::error("Scene '{}' is not registered; register it with Scenes().Register before loading",
                  name);
    state->done = true;
    state->failed = true;
    return SceneLoad(state);
  }
  pendingLoads_.push_back({state});
  return SceneLoad(state);
}

void Engine::DestroyAllIn(Scene& scene) {
  for (auto& root : scene.roots_) Destroy(*root);
}

void Engine::ApplyPendingLoads() {
  // A load requested by a builder or hook during this loop lands in the emptied queue and waits
  // for the next tick.
  std::vector<PendingLoad> loads = std::move(pendingLoads_);
  pendingLoads_.clear();
  for (auto& load : loads) {
    const SceneRegistry::Builder* builder = scenes_.Find(load.state->name);
    if (!builder) {  // unregistered since the request
      load.state->done = true;
      load.state->failed = true;
      continue;
    }
    DestroyAllIn(*activeScene_);
    // Swept at once, so the old scene's OnDestroy hooks run before anything of the new scene is
    // built.
    Sweep();
    activeScene_.reset(new Scene(*this, load.state->name));
    SceneRegistry::Builder build = *builder;  // the builder may register scenes itself
    BeginBuild();
    build(*activeScene_);
    EndBuild();
    // By now the new scene's Awake and OnEnable hooks have run, but its Start hooks have not.
    load.state->done = true;
  }
}

SceneObject* Engine::Instantiate(std::string_view templateName, SceneObject* parent,
                                 std::optional<Vec3> position) {
  TemplateHandle handle = templates_.Find(templateName);
  if (!handle.Valid()) {
    spdlog::error("Template '{}' is not registered; register it with Templates().Register first",
                  templateName);
    return nullptr;
  }
  return Instantiate(handle, parent, position);
}

SceneObject* Engine::Instantiate(TemplateHandle handle, SceneObject* parent,
                                 std::optional<Vec3> position) {
  const TemplateRegistry::Builder* builder = templates_.BuilderOf(handle);
  if (!builder) {
    spdlog::error("Template handle {} is not registered; use the handle Register returned",
                  handle.index);
    return nullptr;
  }
  // Copied so the builder stays intact if it registers templates while running.
  TemplateRegistry::Builder build = *builder;
  BeginBuild();
  SceneObject& root = CreateObject(*templates_.NameOf(handle), parent);
  Ref<SceneObject> rootRef(&root);
  build(root);
  // Comes after the builder, overriding any position it set, and before EndBuild, so Awake already
  // sees the final place.
  if (position && rootRef) rootRef->GetTransform().SetPosition(*position);
  EndBuild();
  // Null if the root did not survive. Inside an outer build the object is returned before its
  // hooks have run.
  return rootRef.Get();
}

void Engine::RunStarts() {
  // Components enabled by a Start hook are queued behind this count and wait for the next
  // RunStarts.
  size_t count = startQueue_.size();
  for (size_t i = 0; i < count; ++i) {
    Component* c = startQueue_[i].Get();
    // An entry whose component is disabled by now is dropped; its next OnEnable queues it again.
    if (!c || c->started_ || !c->enabledNotified_ || c->destroyRequested_) continue;
    c->started_ = true;
    c->Start();
  }
  startQueue_.erase(startQueue_.begin(), startQueue_.begin() + static_cast<ptrdiff_t>(count));
}

// Components attached during the pass lie beyond the count and are first visited by a later pass.
// Destroy only marks, so the raw pointers stay valid until a sweep.
void Engine::RunPass(void (Component::*hook)()) {
  size_t count = components_.size();
  for (size_t i = 0; i < count; ++i) {
    Component* c = components_[i];
    if (c->started_ && c->enabledNotified_ && !c->destroyRequested_) (c->*hook)();
  }
}

void Engine::Tick() {
  if (inTick_) {
    spdlog::warn("Engine::Tick called from inside a tick; call it from the frame loop only");
    return;
  }
  inTick_ = true;
  // May be 0, for instance while the time scale is 0; the tick then goes straight to Update.
  int steps = time_.BeginTick();
  for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->BeginTick();
  ApplyPendingLoads();
  for (int s = 0; s < steps; ++s) {
    time_.CountFixedStep();
    time_.SetInFixedStep(true);
    // Repeated before each pass, so a component enabled since the last one gets Start before its
    // first per-tick hook.
    RunStarts();
    RunPass(&Component::FixedUpdate);
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->FixedStep(Time::kFixedStepSeconds);
    time_.SetInFixedStep(false);
  }
  RunStarts();
  RunPass(&Component::Update);
  routines_.Resume();
  afterUpdate.Raise();
  // Catches components enabled by Update hooks, routines or afterUpdate handlers.
  RunStarts();
  RunPass(&Component::LateUpdate);
  Sweep();
  inTick_ = false;
}

// Turns elapsed time into whole ticks and keeps the rest: 0.04 s is 2.4 ticks, so 2 run and about
// 0.0067 s stays for the next call.
int Engine::AdvanceRealTime(double seconds) {
  if (seconds > 0) realAccumulator_ += seconds;
  // The epsilon keeps exact multiples of the tick from rounding down to one tick fewer.
  auto due = static_cast<int64_t>(std::floor(realAccumulator_ * 60.0 + 1e-6));
  if (due > maxTicksPerAdvance_) {
    due = maxTicksPerAdvance_;
    // Beyond the cap the backlog is dropped, so a long stall slows the game down instead of
    // causing a burst of catch-up ticks.
    realAccumulator_ = 0;
  } else {
    // The epsilon can round a tick up, which would leave a tiny negative remainder.
    realAccumulator_ = std::max(0.0, realAccumulator_ - static_cast<double>(due) / 60.0);
  }
  for (int64_t i = 0; i < due; ++i) Tick();
  return static_cast<int>(due);
}

void Engine::SetAppPaused(bool paused) {
  appPaused_ = paused;
  size_t count = components_.size();
  for (size_t i = 0; i < count; ++i) {
    Component* c = components_[i];
    // Does not ask for started_, so a live component may hear of a pause before its Start.
    if (c->enabledNotified_ && !c->destroyRequested_) c->OnAppPause(paused);
  }
}

void Engine::Sweep() {
  // Requests made by hooks during a batch go into the emptied list and form the next round: if A's
  // OnDestroy destroys B, B goes in round two of the same sweep.
  for (int round = 0; round < kMaxSweepRounds && !destroyRequests_.empty(); ++round) {
    std::vector<DestroyRequest> batch = std::move(destroyRequests_);
    destroyRequests_.clear();
    SweepBatch(std::move(batch));
  }
  if (!destroyRequests_.empty()) {
    spdlog::error(
        "OnDestroy hooks kept asking for more destruction; {} requests left for the "
        "next tick. Check for objects that destroy each other in OnDestroy",
        destroyRequests_.size());
  }
}

// Works in phases over the whole batch: OnDisable for all, then OnDestroy for all, and only then
// freeing. A hook can therefore still reach other objects that are going in the same batch.
void Engine::SweepBatch(std::vector<DestroyRequest> batch) {
  // Resolve the requests to the objects and components they cover, in request order.
  std::vector<Ref<SceneObject>> objects;  // every object of every destroyed subtree
  std::vector<Ref<Component>> components;
  std::vector<Ref<SceneObject>> roots;
  std::vector<Ref<Component>> lone;
  for (const DestroyRequest& r : batch) {
    if (r.isObject) {
      SceneObject* o = Ref<SceneObject>::FromSlot(r.slot).Get();
      // The handle is empty if an earlier round already freed the object.
      if (!o) continue;
      roots.emplace_back(o);
      auto collect = [&](SceneObject& x) {
        objects.emplace_back(&x);
        for (auto& c : x.components_) components.emplace_back(c.get());
      };
      VisitTree(*o, collect);
    } else {
      Component* c = Ref<Component>::FromSlot(r.slot).Get();
      if (!c) continue;
      lone.emplace_back(c);
      components.emplace_back(c);
    }
  }
  for (auto& ref : components) {
    Component* c = ref.Get();
    if (c && c->enabledNotified_) {
      // Cleared before the hook. A component listed twice, because both it and its object were
      // requested, is then told only once.
      c->enabledNotified_ = false;
      c->OnDisable();
      c->OnLiveChanged(false);
    }
  }
  for (auto& ref : components) {
    Component* c = ref.Get();
    // A component that was never awake gets no OnDestroy.
    if (c && c->awoken_ && !c->destroyHookCalled_) {
      c->destroyHookCalled_ = true;
      c->OnDestroy();
    }
  }
  // Walk the subtrees again: OnDestroy hooks may have added objects or components under them.
  objects.clear();
  for (auto& ref : roots) {
    if (SceneObject* o = ref.Get()) {
      auto collect = [&](SceneObject& x) { objects.emplace_back(&x); };
      VisitTree(*o, collect);
    }
  }
  auto release = [this](Component& c) {
    routines_.StopAll(c);
    // Marks the component for the erase below and makes ReconcileComponent ignore it from here on.
    c.freeing_ = true;
  };
  for (auto& ref : objects) {
    if (SceneObject* o = ref.Get()) {
      for (auto& c : o->components_) release(*c);
    }
  }
  for (auto& ref : lone) {
    if (Component* c = ref.Get()) release(*c);
  }
  for (auto& ref : objects) {
    // Raised after the hooks but before anything is freed, so listeners still get a whole object.
    if (SceneObject* o = ref.Get()) objectDestroyed.Raise(*o);
  }
  // Has to come before the owners let go: components_ holds plain pointers, and the flag is read
  // through them.
  std::erase_if(components_, [](Component* c) { return c->freeing_; });
  for (auto& ref : lone) {
    Component* c = ref.Get();
    if (!c) continue;
    auto& list = c->object_->components_;
    std::erase_if(list, [c](const auto& p) { return p.get() == c; });
  }
  for (auto& ref : roots) {
    SceneObject* o = ref.Get();
    // Happens when a child and its parent were both requested and the parent, freed first, took
    // the child along.
    if (!o) continue;
    auto& from = o->parent_ ? o->parent_->children_ : o->scene_->roots_;
    auto it = std::find_if(from.begin(), from.end(), [o](const auto& p) { return p.get() == o; });
    if (it == from.end()) continue;
    // Holding the object until the end of the loop body lets its destructor run after the list has
    // been closed up.
    std::unique_ptr<SceneObject> doomed = std::move(*it);
    from.erase(it);
  }
}

// Feeds the scene name, the objects and then each system into one hash, so the result depends on
// their order as well as their values.
uint64_t Engine::HashState() const {
  StateHasher h;
  auto hashObject = [&h](SceneObject& o) {
    h.String(o.Name());
    h.Bool(o.ActiveSelf());
    const Transform& t = o.GetTransform();
    Vec3 p = t.LocalPosition();
    Vec3 s = t.LocalScale();
    h.Float(p.x);
    h.Float(p.y);
    h.Float(p.z);
    h.Float(t.LocalRotation());
    h.Float(s.x);
    h.Float(s.y);
    h.Float(s.z);
    // Tells hierarchies apart that list the same objects in the same order, such as A with child B
    // against A and B side by side.
    h.Int(static_cast<int64_t>(o.Children().size()));
  };
  h.String(activeScene_->Name());
  ForEachObject(hashObject);
  for (const auto& s : systems_) s->HashState(h);
  return h.Value();
}

}  // namespace engine
