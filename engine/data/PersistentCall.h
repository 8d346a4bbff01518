#pragma once
// One call that scene data binds to an event: a target component, one of its registered methods
// and either a constant argument or the value the event carries (dynamic).
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/data/TypeInfo.h"

#include "engine/data/JsonDoc.h"

namespace eng {

struct PersistentCall {
  Ref<Component> target;  // a destroyed target is skipped
  std::string method;
  ArgKind kind = ArgKind::None;
  MethodArg arg;          // constant argument, already of `kind`
  bool dynamic = false;   // pass the event's value instead of `arg`
  std::function<void(Component&, const MethodArg&)> call;

  // Binds a method of a live component by name; false (nothing added) when it has none that fits.
  static bool make(Component& target, std::string_view method, const MethodArg& arg, bool dynamic,
                   ArgKind eventKind, PersistentCall& out, std::string* error = nullptr);
};

// Reads scene data [{"target": path, "type": "Name"?, "method": "name", "arg": value?}, ...] and
// binds each call once the tree is built. `eventKind` is the kind of value the event carries.
bool readPersistentCalls(std::vector<PersistentCall>& out, const nlohmann::json& value, ArgKind eventKind,
                         LoadContext& ctx);
bool readPersistentCalls(std::vector<PersistentCall>& out, JsonView value, ArgKind eventKind, LoadContext& ctx);

}  // namespace eng
