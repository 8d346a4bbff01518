/*
 * Turns values into log text and sends each finished line to the native side or the engine log.
 */
#include "sdk/bridge/SdkLog.h"

#include <exception>

#include "engine/core/Platform.h"
#include "sdk/bridge/Mgr.h"
#include "sdk/bridge/SdkConst.h"
#include "sdk/bridge/SdkTest.h"

// any_cast matches exact types only: an int prints as a number, but an unsigned value falls
// through to its type name. An empty value adds nothing.
void SdkLog::append(std::string& out, const std::any& a) {
  if (!a.has_value()) return;
  if (auto* s = std::any_cast<std::string>(&a)) return append(out, *s);
  if (auto* c = std::any_cast<const char*>(&a)) return append(out, *c);
  if (auto* b = std::any_cast<bool>(&a)) return append(out, *b);
  if (auto* i = std::any_cast<int>(&a)) return append(out, *i);
  if (auto* l = std::any_cast<std::int64_t>(&a)) return append(out, *l);
  if (auto* f = std::any_cast<float>(&a)) return append(out, *f);
  if (auto* d = std::any_cast<double>(&a)) return append(out, *d);
  out += a.type().name();
}

// The text is already built when the switch is tested, so a dropped line still costs its
// formatting.
void SdkLog::write(eng::LogLevel level, bool isForceLog, const std::string& text) {
  if (!isForceLog && !SdkTest::NeedLog) return;
  // Warnings and errors skip the native route and go to the engine log on each platform.
  if (level == eng::LogLevel::Info && eng::Platform::current() == eng::Platform::IPhone) {
    // The native side prints information lines itself; fall back to the engine log if it fails.
    try {
      Mgr::Set(SdkConst::PRINT_LOG, 0, false, text, std::any());
      return;
    } catch (const std::exception&) {
    }
  }
  eng::Log::write(level, text);
}
