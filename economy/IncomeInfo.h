#pragma once
// Gold per second of the GOOD list, of the BAD list and in total (with the hero), recomputed once
// a second in three staggered steps so that no frame sums more than ten rows. The list lines stay
// hidden until their list earns; the total is also what the bird's reward reads.
#include "economy/IdleFloat.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace eng {
class Text;
}

class IncomeInfo : public eng::Component {
 public:
  static inline IncomeInfo* Instance = nullptr;

  eng::Ref<eng::GameObject> goodInfo, evilInfo;
  eng::Ref<eng::Text> totalText, goodText, evilText;
  IdleFloat income{};  // total gold per second, the hero included
  IdleFloat gf{}, ef{};
  float buf = 0;
  bool goodDone = false, evilDone = false;

  // The texts as shown: the amount in the plain big-number form and " / s".
  static std::string perSecond(IdleFloat v);

  void awake() override;
  void update() override;
  void onDestroy() override;
  static void resetStatics();

 private:
  static IdleFloat listIncome(int type);
};
