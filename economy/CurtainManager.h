#pragma once
// The curtain in front of the hero: closes for 2.2 s while the figures change, and runs once
// more when a promotion arrived while it was closed.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace eng {
class GameObject;
}

class CurtainManager : public eng::Component {
 public:
  static constexpr float showTime = 2.2f;

  std::vector<eng::Ref<eng::GameObject>> parts;  // the curtain's pieces
  bool isShow = false;
  bool repeat = false;  // run again (with its own switch) after this run

  void play();
  void setParts(bool shown);

 private:
  eng::Routine closeLater();
};
