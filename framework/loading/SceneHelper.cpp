/*
 * Loads one scene at a time through a routine on a lazily created helper object. LoadSceneAsync
 * turns down bad requests and starts load(), which polls the engine's operation and consults the
 * callback before and after. isSceneLoading is shared by both: load() sets it and must clear it on
 * each way out, or later requests are refused.
 */
#include "framework/loading/SceneHelper.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "framework/util/Util.h"

namespace {
[[maybe_unused]] const bool g_resetRegistered = [] {
  eng::Engine::addResetHook([] { SceneHelper::Reset(); });
  return true;
}();
}  // namespace

SceneHelper* SceneHelper::instance() {
  if (_ins) return _ins;
  eng::GameObject* obj = eng::CreateObject("[SceneHelper]");
  // The routine runs on this object's component, so the object has to outlast the scene being
  // replaced.
  eng::DontDestroyOnLoad(obj);
  return obj->addComponent<SceneHelper>();
}

void SceneHelper::awake() { _ins = this; }

void SceneHelper::onDestroy() {
  // A newer instance may already have taken the slot, and its pointer must stay.
  if (_ins == this) _ins = nullptr;
}

void SceneHelper::Reset() {
  _ins = nullptr;
  // A load cut short by the reset cannot clear the flag itself.
  isSceneLoading = false;
}

// True means that the load was started; later failures reach only the callback. A refusal while
// another load runs returns false without calling it.
bool SceneHelper::LoadSceneAsync(std::string_view sceneName, std::string_view from,
                                 std::shared_ptr<SceneCallback> callback) {
  const std::string line = "GetItemAsset->" + std::string(from) + "->LoadScene= " + std::string(sceneName);
  if (isSceneLoading) {
    if (Util::IsLog) eng::Log::warning(Util::ToLogMessage(TAG, line + " -> isSceneLoading=true,CanNotLoadNow!!!"));
    return false;
  }
  if (Util::IsLog) eng::Log::info(line);
  if (sceneName.empty()) {
    if (callback) callback->OnSceneLoadFailed("Can not empty SceneName!!");
    return false;
  }
  instance()->startRoutine(load(std::string(sceneName), std::move(callback)));
  return true;
}

// The parameters are values because the coroutine outlives the caller's string_view.
eng::Routine SceneHelper::load(std::string sceneName, std::shared_ptr<SceneCallback> callback) {
  isSceneLoading = true;
  eng::Engine& engine = eng::Engine::current();
  // A scene outside the build index cannot be loaded: the engine gives no operation for it.
  const auto& index = engine.buildIndex();
  std::shared_ptr<eng::AsyncOperation> operation;
  // An empty index turns the name check off.
  if (index.empty() || std::find(index.begin(), index.end(), sceneName) != index.end())
    operation = engine.loadSceneAsync(sceneName);
  if (!operation) {
    if (callback) callback->OnSceneLoadFailed("Can not AsyncScene " + sceneName);
    // Cleared after the callback, so a new LoadSceneAsync call from inside OnSceneLoadFailed is
    // still refused.
    isSceneLoading = false;
    co_return;
  }
  if (!callback || !callback->OnSceneLoadStart(*operation)) operation->allowSceneActivation = false;
  while (true) {
    // Strictly greater: at exactly 0.8 the routine waits another frame.
    if (operation->progress > 0.8f) {
      if (!callback || !callback->OnSceneLoadEnd(*operation)) operation->allowSceneActivation = true;
      isSceneLoading = false;
      co_return;
    }
    co_await eng::nextFrame();
  }
}
