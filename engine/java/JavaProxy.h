#pragma once
// A Java object implementing a Java interface whose every call comes to a handler here, on the
// Java thread that made it. The handler answers with a value, declines (the proxy then gives
// the default handling: identity for toString/hashCode/equals, zero or null otherwise), or
// fails, which throws a Java exception to the caller. Calls after the proxy is gone decline.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/java/JavaValue.h"

namespace eng {

struct JavaProxyAnswer {
  enum class Kind { NotHandled, Value, Fail };
  Kind kind = Kind::NotHandled;
  JavaValue value;
  std::string error;

  static JavaProxyAnswer NotHandled() { return {}; }
  static JavaProxyAnswer Of(JavaValue v) { return {Kind::Value, std::move(v), {}}; }
  static JavaProxyAnswer Fail(std::string message) { return {Kind::Fail, {}, std::move(message)}; }
};

class JavaProxy {
 public:
  using Handler = std::function<JavaProxyAnswer(const std::string& method, const std::vector<JavaValue>& args)>;

  // An empty proxy (no Java object) when the VM is not running or the interface cannot be had;
  // `error` then says why.
  static std::unique_ptr<JavaProxy> Create(const std::string& interfaceName, Handler handler, std::string* error = nullptr);
  ~JavaProxy();
  JavaProxy(const JavaProxy&) = delete;
  JavaProxy& operator=(const JavaProxy&) = delete;

  const JavaObject& object() const { return object_; }

 private:
  JavaProxy() = default;
  long long id_ = 0;
  JavaObject object_;
};

}  // namespace eng
