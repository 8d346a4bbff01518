#pragma once
// A callback with identity, so a listener list can remove "the first equal entry": copies of one
// listener compare equal, two listeners made from the same lambda text do not.
#include <functional>
#include <memory>
#include <utility>

// `Tag` keeps two kinds with the same signature apart (they overload separately).
template <class Sig, class Tag = void>
class SdkListener;

template <class R, class... Args, class Tag>
class SdkListener<R(Args...), Tag> {
 public:
  SdkListener() = default;
  template <class F, class = std::enable_if_t<!std::is_same_v<std::decay_t<F>, SdkListener>>>
  SdkListener(F&& fn) : fn_(std::make_shared<std::function<R(Args...)>>(std::forward<F>(fn))) {}

  explicit operator bool() const { return fn_ && *fn_; }
  R operator()(Args... args) const { return (*fn_)(std::forward<Args>(args)...); }
  bool operator==(const SdkListener& o) const { return fn_ == o.fn_; }

 private:
  std::shared_ptr<std::function<R(Args...)>> fn_;
};
