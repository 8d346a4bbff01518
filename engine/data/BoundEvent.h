#pragma once
// An event that scene data can bind (a button's click, a toggle's value change). Persistent calls
// from the data run first, in order, then the runtime `listeners`. A persistent call written
// without an argument on an event that carries a value receives that value.
#include <functional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/core/Event.h"
#include "engine/data/FieldCodec.h"
#include "engine/data/PersistentCall.h"

namespace eng {

template <class A>
constexpr ArgKind argKindOf() {
  using D = std::decay_t<A>;
  if constexpr (std::is_same_v<D, bool>) return ArgKind::Bool;
  else if constexpr (std::is_integral_v<D> || std::is_enum_v<D>) return ArgKind::Int;
  else if constexpr (std::is_floating_point_v<D>) return ArgKind::Float;
  else if constexpr (std::is_convertible_v<D, std::string_view>) return ArgKind::String;
  else return ArgKind::None;
}

template <class A>
MethodArg toMethodArg(const A& a) {
  constexpr ArgKind k = argKindOf<A>();
  if constexpr (k == ArgKind::Bool) return MethodArg(static_cast<bool>(a));
  else if constexpr (k == ArgKind::Int) return MethodArg(static_cast<int>(a));
  else if constexpr (k == ArgKind::Float) return MethodArg(static_cast<float>(a));
  else if constexpr (k == ArgKind::String) return MethodArg(std::string(std::string_view(a)));
  else return MethodArg{};
}

template <class... Args>
class BoundEvent {
 public:
  // The kind of value the event carries (its first argument), which dynamic calls receive.
  static constexpr ArgKind eventKind() {
    if constexpr (sizeof...(Args) == 0) return ArgKind::None;
    else return argKindOf<std::tuple_element_t<0, std::tuple<Args...>>>();
  }

  Event<Args...> listeners;
  std::vector<PersistentCall> persistentCalls;

  void invoke(Args... args) {
    MethodArg value;
    if constexpr (sizeof...(Args) > 0) value = firstArg(args...);
    const std::size_t n = persistentCalls.size();
    for (std::size_t i = 0; i < n && i < persistentCalls.size(); ++i) {
      PersistentCall call = persistentCalls[i];  // a call may change the list
      Component* target = call.target.get();
      if (!target || !call.call) continue;
      MethodArg arg = call.arg;
      if (call.dynamic && !convertArg(value, call.kind, arg)) continue;
      call.call(*target, arg);
    }
    listeners.raise(args...);
  }
  int add(std::function<void(Args...)> fn) { return listeners.add(std::move(fn)); }
  void remove(int id) { listeners.remove(id); }
  void removeAllListeners() { listeners.clear(); }
  // Binds a registered method at run time, as scene data would; false when none fits.
  bool addPersistentCall(Component& target, std::string_view method, const MethodArg& arg = {}) {
    PersistentCall call;
    const bool dynamic = std::holds_alternative<std::monostate>(arg) && eventKind() != ArgKind::None;
    if (!PersistentCall::make(target, method, arg, dynamic, eventKind(), call)) return false;
    persistentCalls.push_back(std::move(call));
    return true;
  }

 private:
  template <class A, class... Rest>
  static MethodArg firstArg(const A& a, const Rest&...) {
    return toMethodArg(a);
  }
};

template <class... Args>
struct FieldCodec<BoundEvent<Args...>> {
  static bool read(BoundEvent<Args...>& out, const nlohmann::json& v, LoadContext& ctx) {
    return readPersistentCalls(out.persistentCalls, v, BoundEvent<Args...>::eventKind(), ctx);
  }
};

template <class... Args>
struct ViewCodec<BoundEvent<Args...>> {
  static constexpr bool available = true;
  static bool read(BoundEvent<Args...>& out, JsonView v, LoadContext& ctx) {
    return readPersistentCalls(out.persistentCalls, v, BoundEvent<Args...>::eventKind(), ctx);
  }
};

}  // namespace eng
