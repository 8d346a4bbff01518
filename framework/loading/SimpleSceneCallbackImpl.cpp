/*
 * Passes the start and end of a load to the matching std::function and answers false when it is
 * unset, so an empty one is never called; failures go to the log while Util::IsLog is on.
 */
#include "framework/loading/SimpleSceneCallbackImpl.h"

#include "engine/core/Log.h"
#include "framework/util/Util.h"

void SimpleSceneCallbackImpl::OnSceneLoadFailed(const std::string& log) {
  if (Util::IsLog) eng::Log::info(Util::ToLogMessage("SceneHelper", "CallbackImpl", log));
}

bool SimpleSceneCallbackImpl::OnSceneLoadStart(eng::AsyncOperation& operation) {
  if (!sceneLoadStart) return false;
  sceneLoadStart(operation);
  return true;
}

bool SimpleSceneCallbackImpl::OnSceneLoadEnd(eng::AsyncOperation& operation) {
  if (!sceneLoadEnd) return false;
  sceneLoadEnd(operation);
  return true;
}
