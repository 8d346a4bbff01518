#pragma once
// Liveness for everything the scene owns. `Ref<T>` is a weak handle: it reads as null once its
// object is destroyed, so "a destroyed component counts as absent" holds everywhere.
#include <memory>
#include <string>
#include <type_traits>

namespace eng {

class Object {
 public:
  Object() : life_(std::make_shared<char>(0)) {}
  virtual ~Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  std::weak_ptr<char> lifeToken() const { return life_; }
  // Destroy was requested; the object goes away at the end of the frame.
  bool destroyRequested() const { return destroyRequested_; }

 protected:
  friend class Engine;
  friend class GameObject;
  bool destroyRequested_ = false;

 private:
  std::shared_ptr<char> life_;
};

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* p) : ptr_(p) {
    if (p) life_ = static_cast<const Object*>(p)->lifeToken();
  }
  // From a handle of a derived type (always holds), of a base type or of an unrelated one: the
  // object is checked, and a handle to something that is not a T is empty.
  template <class U>
  Ref(const Ref<U>& o) : Ref(cast(o.get())) {}

  T* get() const { return life_.expired() ? nullptr : ptr_; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Ref& o) const { return get() == o.get(); }
  bool operator==(const T* p) const { return get() == p; }
  void reset() { *this = Ref(); }

 private:
  template <class U>
  static T* cast(U* p) {
    if constexpr (std::is_convertible_v<U*, T*>)
      return p;
    else
      return dynamic_cast<T*>(p);
  }

  T* ptr_ = nullptr;
  std::weak_ptr<char> life_;
};

}  // namespace eng
