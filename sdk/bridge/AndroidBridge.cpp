/*
 * Carries the bridge operations over to one Java object and brings the answers back as C++ values.
 * Create needs the class names first, then the Java object, then the callback proxy, because its
 * closing Set call uses all three. Afterwards each operation packs its arguments in the Java
 * method's order and goes through invoke, which logs a failure and returns no value; the answering
 * operations then give a default or an empty object.
 */
#include "sdk/bridge/AndroidBridge.h"

#include "engine/java/JavaInterop.h"
#include "sdk/bridge/AndroidClass.h"
#include "sdk/bridge/SdkConst.h"
#include "sdk/bridge/SdkLog.h"

namespace {
using eng::JavaValue;

// A value counts only when the variant holds exactly T: a 64-bit integer answered to GetInt is not
// narrowed but gives the fallback, as a failed call and a null do.
template <class T> T as(const std::optional<JavaValue>& v, T fallback) {
  if (!v) return fallback;
  if (auto* x = std::get_if<T>(&*v)) return *x;
  return fallback;
}
}  // namespace

std::unique_ptr<AndroidBridge> AndroidBridge::Create() {
  if (!AndroidClass::build()) return nullptr;
  eng::JavaResult object = eng::JavaInterop::GetStatic(AndroidClass::_BridgeClass, AndroidClass::_BridgeInstance);
  // A field that reads without error can still hold null or a plain value, so the type is tested
  // before std::get, which would throw.
  if (!object.ok || !std::holds_alternative<eng::JavaObject>(object.value)) {
    SdkLog::LogError(true, "AndroidBridge: no bridge object in ", AndroidClass::_BridgeClass, ".",
                     AndroidClass::_BridgeInstance, ": ", object.ok ? "not an object" : object.error);
    return nullptr;
  }
  // The constructor is private, so std::make_unique could not call it.
  std::unique_ptr<AndroidBridge> bridge(new AndroidBridge());
  bridge->_androidJavaObject = std::get<eng::JavaObject>(object.value);
  bridge->call = AndroidCall::Create(AndroidClass::_ILaneClass);
  if (!bridge->call->javaObject()) return nullptr;
  // Passed as the shared_ptr itself, the type Set tests for; a raw pointer would go to Java as
  // null.
  bridge->Set(SdkConst::GAME, 0, false, "", bridge->call);
  return bridge;
}

std::optional<JavaValue> AndroidBridge::invoke(const std::string& op, const std::string& method,
                                               const std::string& key, std::vector<JavaValue> args, bool raw) {
  eng::JavaResult r = raw ? eng::JavaInterop::CallRaw(_androidJavaObject, method, args)
                          : eng::JavaInterop::Call(_androidJavaObject, method, args);
  if (!r.ok) {
    SdkLog::LogError(true, "AndroidBridge: ", op, "(", key, ") through Java method \"", method, "\" failed: ", r.error);
    return std::nullopt;
  }
  return std::move(r.value);
}

void AndroidBridge::On(const std::string& key, int intValue, const std::string& strValue) {
  invoke("On", AndroidClass::_BridgeOnMethod, key, {key, intValue, strValue});
}

void AndroidBridge::Do(const std::string& key, int intValue, bool boolValue, const std::string& strValue) {
  invoke("Do", AndroidClass::_BridgeDoMethod, key, {key, intValue, boolValue, strValue});
}

bool AndroidBridge::Is(const std::string& key, int intValue, const std::string& strValue) {
  return as<bool>(invoke("Is", AndroidClass::_BridgeIsMethod, key, {key, intValue, strValue}), false);
}

bool AndroidBridge::Jump(const std::string& key, const std::string& strValue, int intValue) {
  // Here the text comes before the integer, unlike in the other operations.
  return as<bool>(invoke("Jump", AndroidClass::_BridgeJumpMethod, key, {key, strValue, intValue}), false);
}

void AndroidBridge::Set(const std::string& key, int intValue, bool boolValue, const std::string& strValue,
                        const std::any& anyObject) {
  // std::any_cast matches the exact stored type and converts nothing, so an unsigned int or a
  // short passes none of the tests and leaves object at its initial none. A null const char* is
  // caught because building a std::string from it is undefined.
  JavaValue object;
  if (!anyObject.has_value()) object = std::monostate{};
  else if (auto* i = std::any_cast<int>(&anyObject)) object = std::int32_t(*i);
  else if (auto* s = std::any_cast<std::string>(&anyObject)) object = *s;
  else if (auto* c = std::any_cast<const char*>(&anyObject)) object = std::string(*c ? *c : "");
  else if (auto* l = std::any_cast<std::int64_t>(&anyObject)) object = *l;
  else if (auto* f = std::any_cast<float>(&anyObject)) object = *f;
  else if (auto* d = std::any_cast<double>(&anyObject)) object = *d;
  else if (auto* b = std::any_cast<bool>(&anyObject)) object = *b;
  else if (auto* o = std::any_cast<eng::JavaObject>(&anyObject)) object = *o;
  else if (auto* p = std::any_cast<std::shared_ptr<AndroidCall>>(&anyObject)) object = *p ? (*p)->javaObject() : eng::JavaObject();
  else SdkLog::LogWarning(true, "AndroidBridge: Set(", key, ") cannot hand a ", anyObject.type().name(), " to Java; null sent");
  // Runs after the warning too, so the native side still gets the key, integer, flag and text.
  invoke("Set", AndroidClass::_BridgeSetMethod, key, {key, intValue, boolValue, strValue, object});
}

int AndroidBridge::GetInt(const std::string& key, int intValue, const std::string& strValue) {
  // The caller cannot tell a failed call from an SDK that answered the default; only the log shows
  // the difference.
  return as<std::int32_t>(invoke("GetInt", AndroidClass::_BridgeGetIntMethod, key, {key, intValue, strValue}),
                          SdkConst::DEFAULT_INT);
}

std::string AndroidBridge::GetString(const std::string& key, int intValue, const std::string& strValue) {
  return as<std::string>(invoke("GetString", AndroidClass::_BridgeGetStringMethod, key, {key, intValue, strValue}),
                         SdkConst::DEFAULT_STRING);
}

std::int64_t AndroidBridge::GetLong(const std::string& key, int intValue, const std::string& strValue) {
  return as<std::int64_t>(invoke("GetLong", AndroidClass::_BridgeGetLongMethod, key, {key, intValue, strValue}),
                          SdkConst::DEFAULT_LONG);
}

float AndroidBridge::GetFloat(const std::string& key, int intValue, const std::string& strValue) {
  return as<float>(invoke("GetFloat", AndroidClass::_BridgeGetFloatMethod, key, {key, intValue, strValue}),
                   SdkConst::DEFAULT_FLOAT);
}

double AndroidBridge::GetDouble(const std::string& key, int intValue, const std::string& strValue) {
  return as<double>(invoke("GetDouble", AndroidClass::_BridgeGetDoubleMethod, key, {key, intValue, strValue}),
                    SdkConst::DEFAULT_DOUBLE);
}

std::any AndroidBridge::GetObject(const std::string& key, int intValue, const std::string& strValue) {
  auto v = invoke("GetObject", AndroidClass::_BridgeGetObjectMethod, key, {key, intValue, strValue}, true);
  // A failed call, a null and a value that is no Java object all end as an empty std::any.
  if (auto* o = v ? std::get_if<eng::JavaObject>(&*v) : nullptr) return *o;
  return {};
}
