#pragma once
// The bird event of the town: every two minutes or so a bird carrying a parcel crosses the sky.
// A button follows the bird; tapping it (or the old man's cork) knocks the parcel loose, and the
// parcel pays gold or diamonds when it opens. One per scene.
#include <string>
#include <vector>

#include "economy/IdleFloat.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace eng {
class Animator;
class Button;
class Camera;
class GameObject;
class Template;
}  // namespace eng
class GameManager;
class Parcel;
class ParcelBoard;
class TextCenterer;

class BirdControler : public eng::Component {
 public:
  enum BirdType { NORMAL = 0, FAST = 1, AD = 2 };

  static inline BirdControler* Instance = nullptr;
  // The carrier's movement in the last flight frame and that frame's time (the old man aims by it).
  static inline eng::Vec2 dPos{};
  static inline float dTime = 0;

  eng::Ref<eng::GameObject> birdTug;       // the carrier; each bird is created as its child
  std::vector<const eng::Template*> birds;  // one template per BirdType
  eng::Ref<eng::Button> button;             // the catch button that follows the bird
  eng::Ref<Parcel> parcel;                  // the current bird's parcel
  std::vector<eng::Ref<ParcelBoard>> boards;  // per reward kind: 0 gold, 1 diamonds
  // A reward popup that the reward flow never opens (its own buttons open and close it).
  eng::Ref<eng::GameObject> birdPopup;
  std::vector<eng::Ref<TextCenterer>> popupTexts;
  eng::Ref<eng::Animator> popupAnim;
  eng::Ref<ParcelBoard> board;        // the board in use
  eng::Ref<eng::GameObject> bite;     // shown once the shop's bird bite is bought
  eng::Ref<eng::Camera> cam;
  eng::Ref<eng::GameObject> buttonRect;

  float buf = 0;            // seconds waited since the last flight ended
  float nextBirdTime = 120;
  float minDelay = 120, maxDelay = 160;
  float percentGold = 0.008f;  // share of the gold on hand in the gold reward
  float flatGoldTime = 60;     // seconds of total income in the gold reward
  int curBirdType = NORMAL;
  float curD = 1;              // +1 flying right, -1 left
  int birdsSended = 0;
  eng::Vec3 startPos{};        // the carrier's local position at the start; x is the flight's left edge
  bool isFlying = false;
  float randomX = 0, randomY = 0;  // phase and height offset of a fast bird's wave
  eng::Ref<eng::GameObject> curBird;
  std::vector<float> rewardChances{0.5f, 1.0f};
  std::vector<float> rewardMultis{1, 2, 5};
  IdleFloat bonusGold{};
  int bonusDiamond = 0;
  int curReward = 0;
  int openHash, shootHash;
  std::string catchKey = "catch_key";
  int catchCount = 0;

  BirdControler();

  // The catch button's click: knocks the current bird's parcel loose.
  void onCatch();
  // The old man's cork hit: a catch while the button is still interactive.
  void shooted();
  // The opening parcel asks for its reward: drawn, credited at once, shown on its board.
  void setBoard(Parcel& opened);
  void changeDelays(float f);
  void changeGoldRevard(float f);
  // Normal birds reward like fast ones.
  void setDistortion();
  // Shorter delays once the croissant is bought.
  void applyCroissant();
  void save();
  void load();
  void openBirdRevenuePopup();
  void closeBirdRevenuePopup();

  // The bird bite halves the drawn delays.
  bool isBiteBought() const;
  // Draws the kind of the next bird (advertisement birds only with the old man, after two catches).
  int chooseBirdType() const;
  // Draws the reward kind: 0 gold, 1 diamonds.
  int drawReward() const;
  // The gold a parcel of this bird kind pays now.
  IdleFloat goldReward(int birdType) const;

  void awake() override;
  void start() override;
  void update() override;
  void onDestroy() override;

  static void resetStatics();

 private:
  void launch();
  void fly();
  void applyReward(int birdType);
  eng::Ref<GameManager> manager_;
  int saveId_ = 0;
};
