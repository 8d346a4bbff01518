#pragma once
// A handle on a Java object that keeps it alive while any copy of the handle lives. Copies of a
// handle compare equal; two handles on the same Java object made apart do not.
#include <memory>

namespace eng {

class JavaObject {
 public:
  JavaObject() = default;
  explicit operator bool() const { return static_cast<bool>(ref_); }
  bool operator==(const JavaObject& o) const { return ref_ == o.ref_; }

  // Engine only: the JNI global reference (a jobject), and taking ownership of one.
  void* globalRef() const { return ref_.get(); }
  static JavaObject adopt(void* globalRef);

 private:
  std::shared_ptr<void> ref_;
};

}  // namespace eng
