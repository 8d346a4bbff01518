#pragma once
// A timeline of tweens, waits and callback points played one after the other. The sequence owns
// its tweens and steps them; their own delays, eases and loops stay theirs (endless loops count as
// one cycle inside a sequence). A sequence's own ease is not used.
#include <vector>

#include "engine/tween/Tween.h"

namespace eng {

class Sequence : public Tween {
 public:
  Sequence() : Tween(0) {}

  // Appends a tween after everything already in the sequence; a null tween adds nothing.
  // A tween that the library was stepping is taken out of its list.
  Sequence& append(const TweenPtr& tween);
  // Appends a wait.
  Sequence& appendInterval(float seconds);
  // Appends a point in time at which `callback` runs.
  Sequence& appendCallback(Callback callback);

  std::size_t size() const { return items_.size(); }

 protected:
  void apply(float k) override;
  void rewind() override;

 private:
  struct Item {
    float at = 0;
    TweenPtr tween;      // none for waits and callback points
    Callback callback;   // callback points only
    bool fired = false;
  };
  std::vector<Item> items_;
  float lastLocal_ = 0;
};

}  // namespace eng
