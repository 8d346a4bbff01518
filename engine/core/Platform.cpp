/*
 * Holds the current platform in one global that engine resets restore.
 */
#include "engine/core/Platform.h"

#include "engine/core/Engine.h"

namespace eng {
namespace {
Platform::Kind g_platform = Platform::Desktop;

// The value is unused; its initialiser runs to register the hook.
[[maybe_unused]] const bool g_resetRegistered = [] {
  Engine::addResetHook([] { Platform::reset(); });
  return true;
}();
}  // namespace

Platform::Kind Platform::current() { return g_platform; }
void Platform::set(Kind kind) { g_platform = kind; }
void Platform::reset() { g_platform = Desktop; }

}  // namespace eng
