#pragma once
// The Game Loop and the world it steps. One frame, in this order:
//   1. drain the main-thread queue        2. network and input systems
//   3. pending starts                      4. update
//   5. resume routines                     6. animation systems
//   7. fixed physics steps (50 Hz)         8. lateUpdate
//   9. apply destroys, then scene loads   10. render systems
// Systems of other engine modules plug into their stage; the game only sees components.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"

namespace eng {

enum class FrameStage { Input, Animation, Physics, Render };

// Progress of an asynchronous scene load; the load activates at the end of a frame once
// `allowSceneActivation` is set.
struct AsyncOperation {
  float progress = 0;
  bool isDone = false;
  bool allowSceneActivation = true;
};

class Engine {
 public:
  // Builds a scene by name into the given scene; returns false (after logging) when it cannot.
  using SceneBuilder = std::function<bool(Scene& scene, std::string_view name)>;

  Engine();
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& current();
  static bool exists();

  // --- frames ---
  void frame(float unscaledDelta);
  void addSystem(FrameStage stage, std::function<void()> step);

  // --- objects ---
  // A new root object in the active scene, alive at once (components added to it wake at once).
  GameObject* createObject(std::string name, GameObject* parent = nullptr);
  // Attaches a tree built while detached (scene or template data) and wakes it in file order.
  GameObject* adopt(std::unique_ptr<GameObject> root, GameObject* parent);
  void destroy(GameObject* obj);
  void destroy(Component* component);
  void dontDestroyOnLoad(GameObject* obj);
  std::vector<Component*> liveComponents() const;
  template <class T> T* findObjectOfType() const {
    for (Component* c : components_)
      if (c && !c->destroyRequested())
        if (auto* t = dynamic_cast<T*>(c); t && c->gameObject()->activeInHierarchy()) return t;
    return nullptr;
  }
  // Object by path from any root of the active or the persistent scene.
  GameObject* find(std::string_view path) const;

  // --- scenes ---
  void setSceneBuilder(SceneBuilder builder) { sceneBuilder_ = std::move(builder); }
  void setBuildIndex(std::vector<std::string> sceneNames) { sceneNames_ = std::move(sceneNames); }
  const std::vector<std::string>& buildIndex() const { return sceneNames_; }
  Scene& activeScene() { return *active_; }
  Scene& persistentScene() { return *persistent_; }
  // Takes effect at the end of the frame.
  void loadScene(std::string_view name);
  void loadScene(int buildIndex);
  // Loads the active scene again (by its build index when it has one), at the end of the frame.
  void reloadScene();
  std::shared_ptr<AsyncOperation> loadSceneAsync(std::string_view name);
  // Loads at once (start-up and tests); returns false when the scene could not be built.
  bool loadSceneNow(std::string_view name);

  // --- application events ---
  void pause(bool paused);
  void quit();
  bool quitRequested() const { return quitRequested_; }
  void requestQuit() { quitRequested_ = true; }
  bool paused() const { return paused_; }
  Event<bool> onPause;  // systems (the settings store) hook here
  Event<> onQuit;

  // Statics of the game that must not leak between tests register a reset here.
  static void addResetHook(std::function<void()> hook);

  // --- routines ---
  void startRoutine(Component* owner, Routine routine);
  void stopRoutines(Component* owner);
  std::size_t routineCount() const { return routines_.size(); }

 private:
  friend class GameObject;
  friend class Component;
  void wake(Component* c);
  void enable(Component* c);
  void disable(Component* c);
  void registerLive(Component* c);
  void compactLive();  // drops the removed slots of components_
  void runStarts();
  void runUpdates(bool late);
  void runRoutines();
  void applyDestroys();
  void applySceneLoad();
  void destroyNow(GameObject* obj);
  void destroyComponentNow(Component* c);
  void tearDown(GameObject* obj);
  void tearDownScene(Scene& scene);  // every root, last first
  void broadcast(const std::function<void(Component*)>& fn);
  bool stepRoutine(Component* owner, Routine& routine);

  struct RoutineEntry {
    Component* owner;
    Ref<Component> ownerRef;
    Routine routine;
  };

  std::unique_ptr<Scene> active_;
  std::unique_ptr<Scene> persistent_;
  std::vector<Component*> components_;  // awake order; nullptr for removed slots
  bool componentsDirty_ = false;
  std::vector<Ref<Component>> pendingStart_;
  std::vector<RoutineEntry> routines_;
  // Owners of the routines being stepped right now (a step may start another routine), each
  // with whether stopRoutines was asked for it meanwhile: a stepping routine is out of routines_.
  std::vector<std::pair<Component*, bool>> stepping_;
  std::vector<Ref<GameObject>> destroyObjects_;
  std::vector<Ref<Component>> destroyComponents_;
  std::vector<std::function<void()>> systems_[4];
  SceneBuilder sceneBuilder_;
  std::vector<std::string> sceneNames_;
  std::optional<std::string> pendingScene_;
  std::shared_ptr<AsyncOperation> pendingAsync_;
  double physicsAccumulator_ = 0;
  bool paused_ = false;
  bool quitRequested_ = false;
  bool tearingDown_ = false;
};

// Engine calls in the words the game code uses.
inline GameObject* CreateObject(std::string name, GameObject* parent = nullptr) {
  return Engine::current().createObject(std::move(name), parent);
}
inline void Destroy(GameObject* obj) { Engine::current().destroy(obj); }
inline void Destroy(Component* c) { Engine::current().destroy(c); }
inline void DontDestroyOnLoad(GameObject* obj) { Engine::current().dontDestroyOnLoad(obj); }
template <class T> T* FindObjectOfType() { return Engine::current().findObjectOfType<T>(); }

}  // namespace eng
