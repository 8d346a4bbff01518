#pragma once
// Calls into Java by name: static fields, instance and static methods (the overload is picked
// from the Java types of the converted arguments), boxed values and text forms. Every call
// catches what Java throws and reports it in the result; nothing is thrown to the caller. Any
// thread may call; a thread unknown to the VM is attached while it lives.
#include <string>
#include <vector>

#include "engine/java/JavaValue.h"

namespace eng {

class JavaInterop {
 public:
  // The engine's Java player class, whose static "currentActivity" is the running activity.
  static inline const std::string kPlayerClass = "org.plumegala.engine.GamePlayer";

  // A public static field; its value unboxed (a Java String becomes a text, an Integer a 32-bit
  // integer, ...), any other object as a handle.
  static JavaResult GetStatic(const std::string& className, const std::string& field);
  // A public method of the object's class, unboxed as above.
  static JavaResult Call(const JavaObject& target, const std::string& method, const std::vector<JavaValue>& args);
  // The same, with the answer kept as a handle (never unboxed); none for Java null.
  static JavaResult CallRaw(const JavaObject& target, const std::string& method, const std::vector<JavaValue>& args);
  static JavaResult CallStatic(const std::string& className, const std::string& method,
                               const std::vector<JavaValue>& args);
  // Java's toString() of the object ("null" for none); the value's own text for primitives.
  static std::string ToText(const JavaValue& value);
  // The object's Java class name ("" for none or without a VM).
  static std::string ClassName(const JavaObject& object);
  // A new boxed Java object for a primitive or text (a handle stays as it is).
  static JavaObject Box(const JavaValue& value);
  // Unboxes a handle on a Boolean, Integer, Long, Float, Double or String; other objects stay.
  static JavaValue Unbox(const JavaObject& object);
};

}  // namespace eng
