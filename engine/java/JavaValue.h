#pragma once
// A value crossing between the game and Java: none (Java null), the primitive kinds that Java
// boxes, a text, or any other Java object. Going to Java, a primitive becomes a new boxed
// object of its kind ("java.lang.Integer" for a 32-bit integer, and so on).
#include <cstdint>
#include <string>
#include <variant>

#include "engine/java/JavaObject.h"

namespace eng {

using JavaValue = std::variant<std::monostate, bool, std::int32_t, std::int64_t, float, double, std::string, JavaObject>;

// The outcome of a Java call: the answer, or the Java exception's text when it threw.
struct JavaResult {
  bool ok = false;
  JavaValue value;
  std::string error;
};

}  // namespace eng
