#pragma once
// The town behind the lists: one building per good business in three sizes, growing when the
// business's level crosses 1, 100 and 1000, tinted every frame from the town picture so the
// buildings blend into it, and spread out on screens wider than the design.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "world/IAnimationEventBroker.h"
#include "world/TintBlock.h"

namespace eng {
class SpriteRenderer;
}
class FloorControler;
class ForSaleObject;
class ScrollObjectsManager;

class BuildingsManager : public eng::Component, public IAnimationEventBroker {
 public:
  static inline BuildingsManager* Instance = nullptr;

  int tiers = 3;
  std::vector<int> borders{1, 100, 1000};         // level from which tier 0, 1, 2 shows
  std::vector<float> satur{0.8f, 0.6f, 0.4f};     // per tier: how far the town's colours go to white
  std::vector<float> yDN{2.4f, 2.0f, 1.6f};       // per tier: added to the town's "_Near"
  std::vector<float> yDF{0.8f, 0.5f, 0.2f};       // per tier: added to the town's "_Far"
  std::vector<eng::Ref<eng::GameObject>> buildingParent;  // per tier: children are the ten buildings
  eng::Ref<eng::GameObject> town;                 // carries the reference tint on its sprite renderer
  eng::Ref<FloorControler> floors;

  std::vector<std::vector<eng::Ref<eng::GameObject>>> buildings;  // [tier][business number]
  std::vector<std::vector<std::vector<eng::Ref<eng::SpriteRenderer>>>> renderers;
  std::vector<TintBlock> blocks;                  // one per tier

  // OnObjectBuy of the grid, before the row's level changes: a good business whose purchase
  // crosses a tier's border grows into the highest tier crossed. Other lists never change the town.
  void onLevelChange(ForSaleObject* row, int level, int added);
  // The end of a building's hide animation: the building relaying it is deactivated.
  void onAnimationEvent(AnimationEventBroker& broker) override;
  // Appends the sprite renderer of `t`, if any, then those of its children depth-first in order.
  static void getRenderersTree(eng::GameObject* t, std::vector<eng::Ref<eng::SpriteRenderer>>& list);
  // Shows tier t of business b with "show" and hides the tier it replaces with "hide".
  void animate(int t, int b);
  // The frame's copy for tier t: the town's colours lightened by satur[t], its heights raised.
  void setBlock(int t, const TintBlock& townBlock);
  // Moves every building and the floors' object in local x in proportion to their x, by dw
  // (half the extra world width of a screen wider than the design).
  void relocateBuildings(float dw);

  // Half the extra world width of the current screen over the 11.25-unit design width (wide
  // screens counted as 3:4, tall ones as 6:11), as the screen fitting measures it.
  static float screenExtraWidth();

  void awake() override;
  void start() override;
  void update() override;
  void onDestroy() override;

  static void resetStatics() { Instance = nullptr; }

 private:
  static void trigger(const std::vector<eng::Ref<eng::SpriteRenderer>>& list, const char* name);
  eng::Ref<eng::SpriteRenderer> townRenderer_;
  eng::Ref<ScrollObjectsManager> grid_;
  int buyHandler_ = 0;
};
