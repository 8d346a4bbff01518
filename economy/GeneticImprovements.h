#pragma once
// The token skill tree: three branches of six skills, bought in order within a branch with the
// hero's tokens. A skill bought in a run is pending and takes effect from the next claim on; the
// price depends only on how many skills are bought in total; 100 diamonds reset the tree and give
// every token spent back.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "economy/BussinesType.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/SpriteRef.h"

namespace eng {
class GameObject;
class Image;
class Text;
}  // namespace eng
class GameManager;
class GameWallet;
class TextCenterer;
class VisualGeneticTube;

class GeneticImprovements : public eng::Component {
 public:
  static inline GeneticImprovements* Instance = nullptr;
  static constexpr int branches = 3;
  static constexpr int skillInBranch = 6;
  // The tokens cover the next skill's price (the skill panel's buy button reads it).
  static inline bool lighted = false;

  std::vector<int> applied = std::vector<int>(branches, 0);  // per branch: skills in effect
  std::vector<int> pending = std::vector<int>(branches, 0);  // per branch: level at the next claim; 0 when none
  int level = 0;                                            // skills bought in total
  std::vector<std::int32_t> tokenReq;                        // price of the skill bought at level i
  std::int32_t resetPrice = 100;
  std::string appliedKey = "applied_skills";
  std::string pendingKey = "pending_skills";
  std::string unlockedKey = "improvements_unlocked";
  float giOff = 850, giOn = 2450;

  eng::Ref<eng::GameObject> beforeTokens, improvements, content;
  eng::Ref<VisualGeneticTube> tube;
  eng::Ref<eng::Text> totalTokens;
  eng::Ref<eng::Image> progressFill;
  eng::Ref<eng::Text> progressText;
  eng::Ref<eng::GameObject> requestResetPanel, infoResetPanel;
  eng::Ref<TextCenterer> resepossessText;

  // Buys the next skill of branch b (the skill panel's buy button; the button is interactable only
  // while `lighted`, so the price is not checked here). A full branch, or a tree with no price
  // left, buys nothing. The purchase is saved at once with the wallet.
  void onSkillUP(int branch);
  // applied[branch] of the scene's tree; 0 without a tree.
  static int appliedLevel(int branch);
  static int getBranch(int s) { return s / 10; }
  static int getSkill(int s) { return s % 10; }
  // 1 in effect, 2 pending, 3 locked, 0 next to buy.
  int getStatus(int s) const;
  // tokenReq[level]; absent once every priced skill is bought.
  std::optional<std::int32_t> getActualPrice() const;
  eng::SpriteRef getIcon(int branch, int index) const;
  int getLevel() const;

  // The businesses branch, once after each claim, on the freshly reset rows.
  void claimApplyBonuses();
  // The bird and hero branches, at every scene start.
  void everyStartBonuses();
  // Every income row of list `type` gets setMultis(ms, mr).
  void setMultis(BussinesType type, float ms, float mr);
  // Every row of list `type` gets reduce(r).
  void setReduce(BussinesType type, float r);
  void setContent(float height);

  void requestReset();
  void closeResetRequest();
  // Without resetPrice diamonds the request closes and nothing changes. Otherwise the diamonds are
  // paid, every token spent comes back, the tree is emptied and saved at once.
  void onResetImprovements();
  void closeResetInfo();

  void tokensChange();
  // Writes the six branch settings (GameManager.OnSave).
  void save();

  void awake() override;
  void start() override;
  void onDestroy() override;

  static void resetStatics();

 private:
  void load();
  void show(eng::Ref<eng::GameObject>& o, bool on);
  void refreshTube();
  // Saves every holder of run state and writes the store, so a kill loses neither tokens nor skills.
  void saveNow();
  std::int64_t refundFor(int lvl) const;
  eng::Ref<GameManager> manager_;
  eng::Ref<GameWallet> wallet_;
  int saveId_ = 0, tokensId_ = 0;
};
