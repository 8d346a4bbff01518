/*
 * Owns the active and the persistent scene and steps them frame by frame. Components enter through
 * adopt or wake, land in components_ and pendingStart_, and are then started and updated by the
 * loops that frame() calls in a fixed order. Destroy and loadScene only queue a request, which
 * frame() applies after lateUpdate. Callbacks may create, destroy or stop things in the middle of
 * a loop, so the loops walk by index, removed entries are blanked first, and lists are compacted
 * later.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <chrono>

#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/Time.h"

namespace eng {
namespace {
Engine* g_current = nullptr;

std::vector<std::function<void()>>& resetHooks() {
  // Being local to the function, the list is built on first use, so hooks can be added during
  // static initialisation in whatever order the files run.
  static std::vector<std::function<void()>> hooks;
  return hooks;
}

double realNow() {
  using namespace std::chrono;
  // Counts from the first call, so the value starts near zero; the steady clock never jumps back
  // when the system time is changed.
  static const auto start = steady_clock::now();
  return duration<double>(steady_clock::now() - start).count();
}
}  // namespace

Engine::Engine() : active_(std::make_unique<Scene>()), persistent_(std::make_unique<Scene>()) {
  persistent_->name = "DontDestroyOnLoad";
  g_current = this;
  Time::reset();
  MainThreadQueue::clear();
  for (auto& hook : resetHooks()) hook();
}

Engine::~Engine() {
  tearingDown_ = true;
  // Scene objects first, then the persistent ones, each getting onDisable and onDestroy.
  tearDownScene(*active_);
  tearDownScene(*persistent_);
  routines_.clear();
  MainThreadQueue::clear();
  for (auto& hook : resetHooks()) hook();
  Log::reset();
  // If a newer engine has already become current, it stays so.
  if (g_current == this) g_current = nullptr;
}

Engine& Engine::current() { return *g_current; }
bool Engine::exists() { return g_current != nullptr; }

void Engine::addResetHook(std::function<void()> hook) { resetHooks().push_back(std::move(hook)); }

void Engine::addSystem(FrameStage stage, std::function<void()> step) {
  systems_[static_cast<int>(stage)].push_back(std::move(step));
}

void Engine::frame(float unscaledDelta) {
  Time::beginFrame(unscaledDelta, realNow());
  DeviceClock::onFrame(unscaledDelta);

  MainThreadQueue::drain();
  for (auto& s : systems_[static_cast<int>(FrameStage::Input)]) s();
  runStarts();
  runUpdates(false);
  runRoutines();
  for (auto& s : systems_[static_cast<int>(FrameStage::Animation)]) s();
  if (!systems_[static_cast<int>(FrameStage::Physics)].empty()) {
    // Frame time is saved up and spent in fixed steps. With a 0.02 s step, a 0.05 s frame runs two
    // steps and carries 0.01 s over.
    physicsAccumulator_ += Time::deltaTime();
    int steps = 0;
    while (physicsAccumulator_ >= Time::fixedDeltaTime() && steps < 8) {
      for (auto& s : systems_[static_cast<int>(FrameStage::Physics)]) s();
      physicsAccumulator_ -= Time::fixedDeltaTime();
      ++steps;
    }
    // With the same step, a 1 s delta runs 8 steps (0.16 s) and drops the rest.
    if (steps == 8) physicsAccumulator_ = 0;  // never spiral after a stall
  }
  runUpdates(true);
  applyDestroys();
  applySceneLoad();
  for (auto& s : systems_[static_cast<int>(FrameStage::Render)]) s();
}

// --- lifecycle -------------------------------------------------------------------------------

void Engine::registerLive(Component* c) {
  c->liveSlot_ = components_.size();
  components_.push_back(c);
}

void Engine::compactLive() {
  // Slots shift here, so no loop may be walking components_ by index at this moment; each survivor
  // is told its new slot.
  std::erase(components_, nullptr);
  for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->liveSlot_ = i;
  componentsDirty_ = false;
}

void Engine::wake(Component* c) {
  if (c->awoken_) return;
  // Set before awake() so a nested wake returns at once. Registering first also lets lookups made
  // inside awake() find this component.
  c->awoken_ = true;
  registerLive(c);
  pendingStart_.emplace_back(c);
  c->awake();
}

void Engine::enable(Component* c) {
  // inEnabledState_ pairs the callbacks: onEnable cannot run twice without an onDisable between.
  // It is set before the call, so a component that disables itself inside onEnable still gets its
  // onDisable.
  if (c->inEnabledState_ || !c->awoken_ || c->destroyRequested()) return;
  c->inEnabledState_ = true;
  c->onEnable();
}

void Engine::disable(Component* c) {
  if (!c->inEnabledState_) return;
  c->inEnabledState_ = false;
  c->onDisable();
}

void Engine::runStarts() {
  std::size_t kept = 0;
  for (std::size_t i = 0; i < pendingStart_.size(); ++i) {
    Component* c = pendingStart_[i].get();
    if (!c || c->started_ || c->destroyRequested()) continue;
    if (!c->isActiveAndEnabled()) {
      // Waiting entries move to the front: from A (inactive), B, C (inactive), B starts and the
      // list becomes A, C.
      pendingStart_[kept++] = pendingStart_[i];
      continue;
    }
    c->started_ = true;
    c->start();
  }
  // Starts may have queued more components; the loop reached them too. Those waiting for
  // activation stay, in order.
  pendingStart_.resize(kept);
}

void Engine::runUpdates(bool late) {
  // The count is taken up front and access is by index, since an update may add components and
  // reallocate the list. Those added now have not started and get their first update next frame.
  const std::size_t n = components_.size();
  for (std::size_t i = 0; i < n; ++i) {
    Component* c = components_[i];
    if (!c || !c->started_ || !c->enabled_ || c->destroyRequested() || !c->owner_->activeInHierarchy()) continue;
    if (late)
      c->lateUpdate();
    else
      c->update();
  }
}

// --- routines --------------------------------------------------------------------------------

void Engine::startRoutine(Component* owner, Routine routine) {
  if (!routine.valid()) return;
  if (owner && !(owner->owner_ && owner->owner_->activeInHierarchy())) {
    Log::warning("Routine not started: its object is inactive");
    return;
  }
  if (!stepRoutine(owner, routine)) return;  // finished without waiting, or stopped
  // The raw pointer identifies the owner for stopRoutines; the Ref tells whether it still exists.
  // A null owner means the routine is tied to no component.
  routines_.push_back({owner, Ref<Component>(owner), std::move(routine)});
}

void Engine::stopRoutines(Component* owner) {
  // Entries are emptied, not erased, because runRoutines may be walking this list. A routine in
  // the middle of its step is not in it, so it is flagged in stepping_ instead.
  for (auto& r : routines_)
    if (r.owner == owner) r.routine = Routine();
  for (auto& [steppingOwner, stopped] : stepping_)
    if (steppingOwner == owner) stopped = true;
}

// Steps a routine that is out of routines_; false once it finished or was stopped by its step.
bool Engine::stepRoutine(Component* owner, Routine& routine) {
  stepping_.emplace_back(owner, false);
  const bool more = routine.step();
  // Nested steps push and pop in pairs, so the back is this routine's entry again. It is read
  // afresh because the vector may have reallocated during the step.
  const bool stopped = stepping_.back().second;
  stepping_.pop_back();
  return more && !stopped;
}

void Engine::runRoutines() {
  // Routines started during this pass have already had their first step and resume next frame.
  const std::size_t n = routines_.size();
  for (std::size_t i = 0; i < n; ++i) {
    RoutineEntry& r = routines_[i];
    if (r.routine.done()) continue;
    if (r.owner && (!r.ownerRef || r.owner->destroyRequested() || !r.owner->gameObject()->activeInHierarchy())) {
      r.routine = Routine();
      continue;
    }
    Routine running = std::move(r.routine);  // the step may start routines and grow the list
    // Indexed anew because r may dangle once the list has grown.
    if (stepRoutine(r.owner, running)) routines_[i].routine = std::move(running);
  }
  std::erase_if(routines_, [](const RoutineEntry& r) { return r.routine.done(); });
}

// --- objects ---------------------------------------------------------------------------------

GameObject* Engine::createObject(std::string name, GameObject* parent) {
  return adopt(std::make_unique<GameObject>(std::move(name)), parent);
}

GameObject* Engine::adopt(std::unique_ptr<GameObject> root, GameObject* parent) {
  GameObject* raw = root.get();
  if (parent) {
    raw->parent_ = parent;
    parent->children_.push_back(std::move(root));
  } else {
    raw->scene_ = active_.get();
    active_->roots_.push_back(std::move(root));
  }
  // The tree is linked before it wakes, so awake() already sees its parent or scene. Under a
  // parent that is not alive yet, waking is left for later.
  if (!parent || parent->alive_) raw->bringToLife();
  return raw;
}

void Engine::destroy(GameObject* obj) {
  // The flag makes repeated calls harmless: an object is queued once.
  if (!obj || obj->destroyRequested_) return;
  obj->destroyRequested_ = true;
  destroyObjects_.emplace_back(obj);
}

void Engine::destroy(Component* c) {
  if (!c || c->destroyRequested_) return;
  c->destroyRequested_ = true;
  destroyComponents_.emplace_back(c);
}

void Engine::dontDestroyOnLoad(GameObject* obj) {
  if (!obj) return;
  while (obj->parent_) obj = obj->parent_;  // the whole root moves
  if (obj->scene_ == persistent_.get()) return;
  auto& list = obj->scene_->roots_;
  auto it = std::find_if(list.begin(), list.end(), [obj](auto& r) { return r.get() == obj; });
  if (it == list.end()) return;
  // Only ownership moves between the root lists; the object stays alive and no callback runs.
  std::unique_ptr<GameObject> self = std::move(*it);
  list.erase(it);
  obj->scene_ = persistent_.get();
  persistent_->roots_.push_back(std::move(self));
}

std::vector<Component*> Engine::liveComponents() const {
  std::vector<Component*> out;
  for (Component* c : components_)
    if (c && !c->destroyRequested()) out.push_back(c);
  return out;
}

GameObject* Engine::find(std::string_view path) const {
  // The active scene wins when both hold the same path.
  if (GameObject* g = active_->find(path)) return g;
  return persistent_->find(path);
}

void Engine::tearDown(GameObject* obj) {
  // Children say goodbye before their parent's own components.
  for (auto& ch : obj->children_) tearDown(ch.get());
  for (auto& c : obj->components_) destroyComponentNow(c.get());
}

// A root is detached before its goodbye, so a component that looks the scene up no longer finds
// it; roots made meanwhile go too.
void Engine::tearDownScene(Scene& scene) {
  while (!scene.roots_.empty()) {
    std::unique_ptr<GameObject> root = std::move(scene.roots_.back());
    scene.roots_.pop_back();
    tearDown(root.get());
  }
}

void Engine::destroyComponentNow(Component* c) {
  // onDisable comes before onDestroy, and a component that never woke gets neither. Routines are
  // stopped last, which also catches any started by these callbacks.
  disable(c);
  if (c->awoken_) c->onDestroy();
  stopRoutines(c);
  // Its slot, not a search: a scene's teardown removes every component.
  if (c->awoken_ && c->liveSlot_ < components_.size() && components_[c->liveSlot_] == c) {
    components_[c->liveSlot_] = nullptr;
    componentsDirty_ = true;
  }
}

void Engine::destroyNow(GameObject* obj) {
  // Detach first so the tree is gone from every lookup while its components say goodbye.
  std::unique_ptr<GameObject> owned;
  auto& list = obj->parent_ ? obj->parent_->children_ : obj->scene_->roots_;
  auto it = std::find_if(list.begin(), list.end(), [obj](auto& r) { return r.get() == obj; });
  if (it == list.end()) return;
  owned = std::move(*it);
  list.erase(it);
  tearDown(obj);
}

void Engine::applyDestroys() {
  // Goodbye callbacks may destroy more, so the queues are moved out and the loop repeats until
  // both stay empty.
  while (!destroyObjects_.empty() || !destroyComponents_.empty()) {
    auto objects = std::move(destroyObjects_);
    destroyObjects_.clear();
    auto comps = std::move(destroyComponents_);
    destroyComponents_.clear();
    for (auto& c : comps) {
      Component* raw = c.get();
      // Null when the target has already gone, for example together with its object in an earlier
      // round.
      if (!raw) continue;
      GameObject* owner = raw->owner_;
      destroyComponentNow(raw);
      auto& list = owner->components_;
      std::erase_if(list, [raw](auto& p) { return p.get() == raw; });
    }
    for (auto& o : objects)
      if (GameObject* raw = o.get()) destroyNow(raw);
  }
  if (componentsDirty_) compactLive();
}

// --- scenes ----------------------------------------------------------------------------------

void Engine::loadScene(std::string_view name) { pendingScene_ = std::string(name); }

void Engine::loadScene(int buildIndex) {
  if (buildIndex < 0 || buildIndex >= static_cast<int>(sceneNames_.size())) {
    Log::error("Scene with build index " + std::to_string(buildIndex) + " is not in the build index");
    return;
  }
  loadScene(sceneNames_[buildIndex]);
}

void Engine::reloadScene() {
  if (active_->buildIndex >= 0)
    loadScene(active_->buildIndex);
  else
    loadScene(active_->name);
}

std::shared_ptr<AsyncOperation> Engine::loadSceneAsync(std::string_view name) {
  pendingAsync_ = std::make_shared<AsyncOperation>();
  pendingAsync_->progress = 0.9f;  // built in one step; waits for activation
  pendingScene_ = std::string(name);
  return pendingAsync_;
}

void Engine::applySceneLoad() {
  if (!pendingScene_) return;
  // While activation is held back, the request stays pending and is checked again each frame.
  if (pendingAsync_ && !pendingAsync_->allowSceneActivation) return;
  std::string name = std::move(*pendingScene_);
  // Cleared before loading, so a loadScene called from an awake() in the new scene stays queued
  // for the next frame.
  pendingScene_.reset();
  loadSceneNow(name);
  if (pendingAsync_) {
    pendingAsync_->progress = 1;
    pendingAsync_->isDone = true;
    pendingAsync_.reset();
  }
}

bool Engine::loadSceneNow(std::string_view name) {
  // The old scene goes away whole; persistent objects stay.
  tearDownScene(*active_);
  compactLive();
  auto scene = std::make_unique<Scene>();
  scene->name = std::string(name);
  // If a name is listed twice, the last index wins.
  for (std::size_t i = 0; i < sceneNames_.size(); ++i)
    if (sceneNames_[i] == name) scene->buildIndex = static_cast<int>(i);
  // Made active before the builder runs, so root objects created while building land in the new
  // scene.
  active_ = std::move(scene);
  if (!sceneBuilder_) {
    Log::error("No scene builder is installed; scene \"" + std::string(name) + "\" stays empty");
    return false;
  }
  return sceneBuilder_(*active_, name);
}

// --- application events ----------------------------------------------------------------------

void Engine::broadcast(const std::function<void(Component*)>& fn) {
  const auto live = liveComponents();
  // Callbacks may destroy components or change the live list, so the walk uses a snapshot of Refs
  // and checks each one. Disabled components on active objects are called too.
  std::vector<Ref<Component>> refs(live.begin(), live.end());
  for (auto& r : refs)
    if (Component* c = r.get(); c && c->owner_->activeInHierarchy()) fn(c);
}

void Engine::pause(bool paused) {
  if (paused_ == paused) return;
  paused_ = paused;
  // Components hear of the pause before the systems hooked to onPause, so what they change in
  // response is already in place for those hooks.
  broadcast([paused](Component* c) { c->onApplicationPause(paused); });
  onPause(paused);
}

void Engine::quit() {
  broadcast([](Component* c) { c->onApplicationQuit(); });
  onQuit();
  quitRequested_ = true;
}

}  // namespace eng
