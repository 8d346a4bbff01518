/*
 * Receives the native SDK's calls through a Java proxy and answers them from the registered
 * listeners. Invoke matches the method name; the handler then checks the argument types, copies
 * its listener list and calls the listeners. On, Do and Set call each listener, while the other
 * handlers stop at the first that gives a value. An unreadable integer or flag is logged and an
 * empty key is dropped without a log; either way no listener runs and an answering handler gives
 * its fallback, except GetObject, which fails.
 */
#include "sdk/bridge/AndroidCall.h"

#include <strings.h>

#include <any>
#include <optional>

#include "engine/java/JavaInterop.h"
#include "sdk/bridge/AndroidClass.h"
#include "sdk/bridge/SdkLog.h"
#include "sdk/bridge/SdkTest.h"

namespace {
using eng::JavaValue;
using Args = std::vector<JavaValue>;

// Lengths are compared first because strncasecmp stops after a.size() characters: "get" would
// otherwise match "getInt". An empty described name matches nothing.
bool same(const std::string& a, const std::string& b) {
  return !b.empty() && a.size() == b.size() && strncasecmp(a.c_str(), b.c_str(), a.size()) == 0;
}

// The arguments' text forms joined with ",", as the log lines show them (none as nothing).
std::string joined(const Args& args) {
  std::string out;
  for (std::size_t k = 0; k < args.size(); ++k) {
    if (k) out += ",";
    if (!std::holds_alternative<std::monostate>(args[k])) out += eng::JavaInterop::ToText(args[k]);
  }
  return out;
}

// An empty result marks a missing or mistyped argument, which 0 could not do since it is a valid
// integer. A 64-bit or text value is not converted.
std::optional<int> readInt(const Args& args, std::size_t pos) {
  if (pos >= args.size()) return std::nullopt;
  if (auto* i = std::get_if<std::int32_t>(&args[pos])) return *i;
  return std::nullopt;
}

std::optional<bool> readBool(const Args& args, std::size_t pos) {
  if (pos >= args.size()) return std::nullopt;
  if (auto* b = std::get_if<bool>(&args[pos])) return *b;
  return std::nullopt;
}

// A missing text, or a value that is no text, counts as "".
std::string readText(const Args& args, std::size_t pos) {
  if (pos >= args.size()) return "";
  if (auto* s = std::get_if<std::string>(&args[pos])) return *s;
  return "";
}

// The std::any holds the variant's own type, so a listener must cast to exactly that, such as
// std::int32_t for a 32-bit integer.
std::any toAny(const JavaValue& v) {
  return std::visit([](const auto& x) -> std::any {
    if constexpr (std::is_same_v<std::decay_t<decltype(x)>, std::monostate>) return {};
    else return x;
  }, v);
}

void invalid(const char* op, const std::string& all) {
  SdkLog::LogError("AndroidCall", op, all, ") parameter is invalid :", "");
}

// The first listener answer that holds a value, in registration order.
template <class R, class L, class... A> std::optional<R> firstAnswer(const std::vector<L>& list, const A&... a) {
  // A listener that adds or removes an entry while it runs would otherwise invalidate the loop's
  // iterators.
  const auto snapshot = list;
  for (const auto& l : snapshot) {
    if (!l) continue;
    // Tests for a value, not for truth: with answers none, false, true the result is false and the
    // third listener is not called.
    if (auto r = l(a...)) return r;
  }
  return std::nullopt;
}

// The (key, integer, text) arguments of a callback, read as every handler but Jump reads them.
struct Call3 {
  std::string all, key, s;
  int i = 0;
  bool ok = false;
};
Call3 read3(const Args& args, const char* op) {
  Call3 c;
  c.all = joined(args);
  auto i = readInt(args, 1);
  if (!i) {
    invalid(op, c.all);
    return c;
  }
  c.i = *i;
  c.s = readText(args, 2);
  c.key = readText(args, 0);
  c.ok = !c.key.empty();
  return c;
}

// An answering callback of (key, integer, text): the first listener answer (of type A, widened
// to R), else `fallback`; logged with its tag.
template <class R, class A = R, class L>
R answer(const std::vector<L>& list, const Args& args, const char* op, const char* tag, R fallback) {
  Call3 c = read3(args, op);
  if (!c.ok) return fallback;
  const auto got = firstAnswer<A>(list, c.key, c.i, c.s);
  const R r = got ? static_cast<R>(*got) : fallback;
  SdkLog::Log("Called", tag, c.key + "--", c.all, "=>", r);
  return r;
}
}  // namespace

std::shared_ptr<AndroidCall> AndroidCall::Create(const std::string& javaInterface) {
  std::shared_ptr<AndroidCall> call(new AndroidCall());
  // A strong pointer in the callback would close a cycle, from this object to its proxy to the
  // callback and back, and neither would be freed.
  std::weak_ptr<AndroidCall> weak = call;
  std::string error;
  call->_proxy = eng::JavaProxy::Create(
      javaInterface,
      [weak](const std::string& method, const Args& args) {
        // Locking keeps the object alive until Invoke returns, even if its other owners let go
        // meanwhile.
        auto self = weak.lock();
        return self ? self->Invoke(method, args) : eng::JavaProxyAnswer::NotHandled();
      },
      &error);
  if (!call->_proxy->object()) SdkLog::LogError(true, "AndroidCall: no proxy for ", javaInterface, ": ", error);
  // Replaces the one kept before; an owner such as AndroidBridge::call keeps an older one
  // answering.
  _imp = call;
  return call;
}

const eng::JavaObject& AndroidCall::javaObject() const { return _proxy->object(); }

eng::JavaProxyAnswer AndroidCall::Invoke(const std::string& methodName, const Args& args) {
  using eng::JavaProxyAnswer;
  if (methodName.empty()) return JavaProxyAnswer::Of({});
  // The comma runs the handler first and then answers none, since On has no result.
  if (same(methodName, AndroidClass::_ILaneOnMethod)) return On(args), JavaProxyAnswer::Of({});
  if (same(methodName, AndroidClass::_ILaneDoMethod)) return Do(args), JavaProxyAnswer::Of({});
  if (same(methodName, AndroidClass::_ILaneIsMethod)) return JavaProxyAnswer::Of(Is(args));
  if (same(methodName, AndroidClass::_ILaneJumpMethod)) return JavaProxyAnswer::Of(Jump(args));
  if (same(methodName, AndroidClass::_ILaneSetMethod)) return Set(args), JavaProxyAnswer::Of({});
  if (same(methodName, AndroidClass::_ILaneGetIntMethod)) return JavaProxyAnswer::Of(std::int32_t(GetInt(args)));
  if (same(methodName, AndroidClass::_ILaneGetStringMethod)) return JavaProxyAnswer::Of(GetString(args));
  if (same(methodName, AndroidClass::_ILaneGetLongMethod)) return JavaProxyAnswer::Of(std::int64_t(GetLong(args)));
  if (same(methodName, AndroidClass::_ILaneGetFloatMethod)) return JavaProxyAnswer::Of(GetFloat(args));
  if (same(methodName, AndroidClass::_ILaneGetDoubleMethod)) return JavaProxyAnswer::Of(GetDouble(args));
  if (same(methodName, AndroidClass::_ILaneGetObjectMethod)) return GetObject(args);
  return JavaProxyAnswer::NotHandled();
}

void AndroidCall::On(const Args& args) {
  const std::string all = joined(args);
  auto i = readInt(args, 1);
  if (!i) return invalid(".On(", all);
  const std::string s = readText(args, 2), key = readText(args, 0);
  if (key.empty()) return;
  SdkLog::Log("Called", "[on]:", key, "--", all);
  // Copied for the same reason as in firstAnswer; an entry removed during the loop is still called
  // this once.
  const auto snapshot = _lists._onActions;
  for (const auto& l : snapshot)
    if (l) l(key, *i, s);
}

void AndroidCall::Do(const Args& args) {
  const std::string all = joined(args);
  auto i = readInt(args, 1);
  auto b = readBool(args, 2);
  // Both must be readable; a missing flag is refused, not taken as false.
  if (!i || !b) return invalid(".Do(", all);
  const std::string s = readText(args, 3), key = readText(args, 0);
  if (key.empty()) return;
  SdkLog::Log("Called", "[Do]:", key, "--", all);
  const auto snapshot = _lists._doActions;
  for (const auto& l : snapshot)
    if (l) l(key, *i, *b, s);
}

void AndroidCall::Set(const Args& args) {
  const std::string all = joined(args);
  auto i = readInt(args, 1);
  auto b = readBool(args, 2);
  if (!i || !b) return invalid(".Set(", all);
  const std::string s = readText(args, 3), key = readText(args, 0);
  // The object is optional: a call with four arguments reaches the listeners with an empty
  // std::any.
  const std::any o = args.size() > 4 ? toAny(args[4]) : std::any();
  if (key.empty()) return;
  SdkLog::Log("Called", "[set]:", key, "--", all);
  const auto snapshot = _lists._setActions;
  for (const auto& l : snapshot)
    if (l) l(key, *i, *b, s, o);
}

bool AndroidCall::Is(const Args& args) { return answer<bool>(_lists._isActions, args, ".Is(", "[Is]:", false); }

bool AndroidCall::Jump(const Args& args) {
  const std::string all = joined(args);
  // The arguments are key, text, integer here, so the integer is at index 2 and read3, which
  // expects it at 1, does not fit.
  auto i = readInt(args, 2);
  if (!i) return invalid(".Jump(", all), false;
  const std::string s = readText(args, 1), key = readText(args, 0);
  if (key.empty()) return false;
  const bool r = firstAnswer<bool>(_lists._jumpActions, key, s, *i).value_or(false);
  SdkLog::Log("Called", "[jump]:", key + "--", all, "=>", r);
  return r;
}

int AndroidCall::GetInt(const Args& args) {
  return answer<int>(_lists._getIntActions, args, ".GetInt(", "[getInt]:", 0);
}

std::string AndroidCall::GetString(const Args& args) {
  return answer<std::string>(_lists._getStringActions, args, ".GetString(", "[getString]:", std::string());
}

std::int64_t AndroidCall::GetLong(const Args& args) {
  return answer<std::int64_t>(_lists._getLongActions, args, ".GetLong(", "[getLong]:", std::int64_t{0});
}

float AndroidCall::GetFloat(const Args& args) {
  return answer<float>(_lists._getFloatActions, args, ".GetFloat(", "[getFloat]:", 0.0f);
}

double AndroidCall::GetDouble(const Args& args) {
  // The listeners answer in single precision; widened here.
  return answer<double, float>(_lists._getDoubleActions, args, ".GetDouble(", "[getDouble]:", 0.0);
}

eng::JavaProxyAnswer AndroidCall::GetObject(const Args& args) {
  using eng::JavaProxyAnswer;
  Call3 c = read3(args, ".GetObject(");
  if (!c.ok) return JavaProxyAnswer::Fail("AndroidCall.GetObject: invalid key or integer argument");
  std::any answer;
  const auto snapshot = _lists._getObjectActions;
  for (const auto& l : snapshot) {
    if (!l) continue;
    answer = l(c.key, c.i, c.s);
    if (answer.has_value()) break;
  }
  eng::JavaObject object;
  if (answer.has_value()) {
    // The cast wants exactly eng::JavaObject; a listener that answers a std::string or an int
    // makes the call fail.
    auto* o = std::any_cast<eng::JavaObject>(&answer);
    if (!o) return JavaProxyAnswer::Fail("AndroidCall.GetObject: the answer for " + c.key + " is not a Java object");
    object = *o;
  }
  // ToText is evaluated before Log is entered, so testing the flag first spares that work when it
  // is off.
  if (SdkTest::NeedLog) SdkLog::Log("Called", "[getObject]:", c.key + "--", c.all, "=>", eng::JavaInterop::ToText(object));
  // The handle is empty both when no listener answered and when one answered an empty handle;
  // either way the answer is none.
  return object ? JavaProxyAnswer::Of(object) : JavaProxyAnswer::Of({});
}
