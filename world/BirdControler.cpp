/*
 * Alternates between waiting and flying: update() counts the wait, launch() creates a bird under
 * the carrier, and fly() moves the carrier until it leaves the view. A catch, by tap or by cork,
 * releases the parcel and passes on the carrier's last movement. When a parcel opens, setBoard()
 * draws its reward, credits the wallet and then fills the board. The current bird and parcel are
 * held as references that may be empty, so the steps check them before use.
 */
#include "world/BirdControler.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "economy/Character.h"
#include "economy/GameManager.h"
#include "economy/GameWallet.h"
#include "economy/IncomeInfo.h"
#include "economy/ShopManager.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/data/SceneLoader.h"
#include "engine/render/Camera.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Button.h"
#include "world/CoinIndicator.h"
#include "world/DiamondIndicator.h"
#include "world/OldGuyController.h"
#include "world/Parcel.h"
#include "world/ParcelBoard.h"
#include "world/ScreenAdjuster.h"

namespace {
const bool kResetRegistered = (eng::Engine::addResetHook(&BirdControler::resetStatics), true);

// The first Parcel of the bird and its descendants, depth first, hidden ones included.
Parcel* findParcel(eng::GameObject* g) {
  if (!g) return nullptr;
  if (auto* p = g->getComponent<Parcel>()) return p;
  for (const auto& c : g->children())
    if (Parcel* p = findParcel(c.get())) return p;
  return nullptr;
}

// Stream formatting leaves out trailing zeros, so a delay of 96 is logged as 96 and not as
// 96.000000.
std::string decimal(float v) {
  std::ostringstream s;
  s << v;
  return s.str();
}
}  // namespace

BirdControler::BirdControler()
    : openHash(eng::Animator::StringToHash("open")), shootHash(eng::Animator::StringToHash("shoot")) {}

void BirdControler::resetStatics() {
  Instance = nullptr;
  dPos = {};
  dTime = 0;
}

void BirdControler::awake() { Instance = this; }

void BirdControler::onDestroy() {
  // The save handler captures a plain this, so it has to be removed before the component goes.
  if (GameManager* gm = manager_.get()) gm->OnSave.remove(saveId_);
  if (Instance == this) Instance = nullptr;
}

void BirdControler::start() {
  // The x must be negative, as flights run between this value and its opposite: -8 gives a path
  // from -8 to 8. With a positive x, fly() would end each flight on its first step.
  if (eng::GameObject* t = birdTug.get()) startPos = t->transform.localPosition;
  else eng::Log::warning("BirdControler: no bird carrier; no bird will fly");
  if (!buttonRect)
    if (eng::Button* b = button.get()) buttonRect = b->gameObject();
  if (!cam) cam = eng::Camera::main();
  catchCount = eng::Prefs::GetInt(catchKey, 0);
  if (GameManager* gm = GameManager::Instance) {
    manager_ = gm;
    saveId_ = gm->OnSave.add([this] { save(); });
  }
  if (isBiteBought())
    if (eng::GameObject* b = bite.get()) b->setActive(true);
  if (eng::Button* b = button.get()) b->interactable = false;
  // Alters only the range for later draws; the first wait keeps the initial nextBirdTime.
  applyCroissant();
}

bool BirdControler::isBiteBought() const { return ShopManager::birdBite(); }

void BirdControler::update() {
  if (isFlying) {
    fly();
    return;
  }
  buf += eng::Time::deltaTime();
  if (buf > nextBirdTime) {
    // Set before launch(), which clears it again when no bird can be made; the next attempt then
    // comes after a full new wait. The delay is drawn here, but buf stands still during the
    // flight, so the wait counts from the flight's end. A draw of 140 s becomes 70 s with the bird
    // bite.
    isFlying = true;
    buf = 0;
    nextBirdTime = eng::Random::Range(minDelay, maxDelay);
    if (isBiteBought()) nextBirdTime *= 0.5f;
    launch();
  }
}

// One roll decides among all kinds. While the old man is rolling and at least two catches are
// counted, values below 0.2 give AD, those from there to 0.4 give FAST, and the rest NORMAL.
// Otherwise the AD share is zero and FAST takes the values below 0.2, so a roll of 0.3 is FAST in
// the first case and NORMAL in the second.
int BirdControler::chooseBirdType() const {
  const OldGuyController* old = OldGuyController::Instance;
  const float a = catchCount > 1 && old && old->isRolling ? 0.2f : 0.0f;
  const float v = eng::Random::value();
  if (v < a) return AD;
  if (v < a + 0.2f) return FAST;
  return NORMAL;
}

void BirdControler::launch() {
  eng::GameObject* tug = birdTug.get();
  curBirdType = chooseBirdType();
  const eng::Template* tmpl =
      curBirdType < static_cast<int>(birds.size()) ? birds[static_cast<std::size_t>(curBirdType)] : nullptr;
  if (!tug || !tmpl) {
    eng::Log::warning("BirdControler: no carrier or no template for bird kind " + std::to_string(curBirdType));
    isFlying = false;
    return;
  }
  ++birdsSended;
  eng::GameObject* b = eng::Instantiate(*tmpl, tug);
  if (!b) {
    isFlying = false;
    return;
  }
  b->transform.localPosition = {};
  b->transform.localEulerAngles = {};
  curBird = b;
  Parcel* p = findParcel(b);
  parcel = p;
  // The parcel keeps its own copy of the kind, so one that opens after the next launch still pays
  // by the bird that carried it.
  if (p) p->birdType = curBirdType;
  else eng::Log::warning("BirdControler: the bird template has no parcel");
  curD = eng::Random::value() > 0.5f ? 1.0f : -1.0f;
  // The picture is mirrored for flights to the right and used as drawn for flights to the left.
  b->transform.localScale = {-curD, 1, 1};
  float y = startPos.y;
  if (curBirdType != FAST) y += static_cast<float>(eng::Random::Range(-1, 1));
  // With a start x of -8, a bird flying right begins at -8 and one flying left at 8. The height
  // set here lasts for the whole flight except for a fast bird, whose height fly() works out anew
  // each frame.
  tug->transform.localPosition = {startPos.x * curD, y, startPos.z};
  if (curBirdType == FAST) {
    randomX = eng::Random::Range(0.0f, 6.2831853f);
    randomY = -0.4f;
  }
  if (eng::Button* btn = button.get()) btn->interactable = parcel ? true : false;
  if (OldGuyController* old = OldGuyController::Instance) old->birdSended(b);
}

void BirdControler::fly() {
  eng::GameObject* tug = birdTug.get();
  if (!tug) {
    isFlying = false;
    return;
  }
  const float dt = eng::Time::deltaTime();
  const eng::Vec3 p = tug->transform.localPosition;
  const bool fast = curBirdType == FAST;
  const float x = p.x + dt * curD * (fast ? 2.0f : 1.0f);
  // The wave depends on x and not on time, so its shape is the same at any frame rate. With
  // randomY at -0.4, the height stays between 1.4 below and 0.6 above the starting height.
  const float y = fast ? startPos.y + randomY + std::sin((randomX + x) * 0.5f) : p.y;
  dPos = {x - p.x, y - p.y};
  dTime = dt;
  tug->transform.localPosition = {x, y, p.z};
  // The comparisons are strict because a flight starts exactly on an edge; its first step leads
  // inward.
  if (x < startPos.x || x > -startPos.x) {
    // Out of view: the bird goes, with its parcel when still carried (a parcel knocked loose lives on).
    isFlying = false;
    if (eng::GameObject* b = curBird.get()) eng::Destroy(b);
    curBird.reset();
    parcel.reset();
    if (eng::Button* btn = button.get()) btn->interactable = false;
    return;
  }
  if (eng::GameObject* r = buttonRect.get()) {
    const eng::Vec3 w = tug->position();
    const eng::Camera* c = cam.get();
    r->transform.rect.anchoredPosition =
        c ? ScreenAdjusterManager::toUIPosition(*c, w) : ScreenAdjusterManager::toUIPosition(w);
  }
}

void BirdControler::onCatch() {
  // Switched off first, so a tap and a cork hit cannot both count: shooted() goes by this same
  // flag.
  if (eng::Button* btn = button.get()) btn->interactable = false;
  Parcel* p = parcel.get();
  // Nothing is left to knock loose once the bird has gone or dropped its parcel.
  if (!p || p->isReleased || p->isOpened) return;
  p->gameObject()->setActive(true);
  p->onRelease();
  // Hands over the last flight step and its duration together, since the distance alone says
  // nothing about speed.
  p->addImpact(dPos.x, dPos.y, dTime);
  if (eng::GameObject* b = curBird.get(); b && b->childCount() > 0)
    if (auto* a = b->child(0)->getComponent<eng::Animator>()) a->SetTrigger(shootHash);
  ++catchCount;
}

void BirdControler::shooted() {
  eng::Button* btn = button.get();
  if (btn && btn->interactable) onCatch();
}

// Running sum over the chances, with the first entry to pass the roll winning. With the defaults
// 0.5 and 1, a roll of 0.3 gives gold and 0.7 gives diamonds, as the sum is then 1.5. If the
// chances never add up past the roll, the result is gold.
int BirdControler::drawReward() const {
  const float v = eng::Random::value();
  float sum = 0;
  for (std::size_t i = 0; i < rewardChances.size(); ++i) {
    sum += rewardChances[i];
    if (sum > v) return static_cast<int>(i);
  }
  return 0;
}

// The multiplier applies to the whole sum. With no Character or IncomeInfo and 10,000 gold on
// hand, a fast bird pays (50 + 80) * 2 = 260 at the default settings. A kind without a multiplier
// counts as 1, negative ones included, since the cast makes them huge.
IdleFloat BirdControler::goldReward(int birdType) const {
  IdleFloat g = IdleFloat(50.0f);
  if (const Character* c = Character::Instance) g = g + c->jobRoute(100);
  if (const IncomeInfo* inc = IncomeInfo::Instance) g = g + inc->income * flatGoldTime;
  g = g + GameWallet::totalGold() * percentGold;
  const std::size_t k = static_cast<std::size_t>(birdType);
  return g * (k < rewardMultis.size() ? rewardMultis[k] : 1.0f);
}

void BirdControler::setBoard(Parcel& opened) {
  const int kind = opened.birdType;
  const std::size_t k = static_cast<std::size_t>(kind);
  const float multi = k < rewardMultis.size() ? rewardMultis[k] : 1.0f;
  curReward = drawReward();
  std::string text;
  if (curReward == 1) {
    // The multiplier itself is the number of diamonds: 1, 2 or 5 by default, with any fraction cut
    // off.
    bonusDiamond = static_cast<int>(multi);
    text = std::to_string(bonusDiamond);
  } else {
    bonusGold = goldReward(kind);
    text = bonusGold.ToString();
  }
  // Credited before the board is looked up, so the player is paid even when this reward kind has
  // no board.
  applyReward(kind);
  ParcelBoard* b = static_cast<std::size_t>(curReward) < boards.size()
                       ? boards[static_cast<std::size_t>(curReward)].get()
                       : nullptr;
  board = b;
  opened.board = b;
  if (!b) return;
  b->holder = &opened;
  b->gameObject()->setActive(true);
  b->setAlpha(1);
  b->beginAnim(text);
  if (eng::GameObject* point = opened.boardPoint.get()) {
    const eng::Vec3 w = point->position();
    const eng::Camera* c = cam.get();
    eng::Vec2 at = c ? ScreenAdjusterManager::toUIPosition(*c, w) : ScreenAdjusterManager::toUIPosition(w);
    // A parcel by the edge of the view keeps its whole board on the screen.
    const float room = (ScreenAdjusterManager::cRect.width - b->transform().rect.sizeDelta.x) / 2;
    // On a canvas 1080 wide, a board 400 wide has 340 of room to either side, so an x of 500
    // becomes 340. A board wider than the canvas is left unclamped, because std::clamp needs its
    // lower bound not to exceed the upper one.
    if (room > 0) at.x = std::clamp(at.x, -room, room);
    b->transform().rect.anchoredPosition = at;
  }
}

// Each kind of bird credits the wallet, but the indicator's burst is kept for AD birds.
void BirdControler::applyReward(int birdType) {
  if (curReward == 1) {
    GameWallet::totalDiamonds(GameWallet::totalDiamonds() + bonusDiamond);
    if (birdType == AD)
      if (DiamondIndicator* d = DiamondIndicator::Instance) d->setExplosion(5, bonusDiamond);
  } else {
    GameWallet::totalGold(GameWallet::totalGold() + bonusGold);
    if (birdType == AD)
      if (CoinIndicator* c = CoinIndicator::Instance) c->setExplosion(10, bonusGold);
  }
}

// A wait already running keeps its length; the new range counts from the next draw. Factors
// multiply up over repeated calls: 0.8 twice takes 120 to 96 and then to 76.8.
void BirdControler::changeDelays(float f) {
  minDelay *= f;
  maxDelay *= f;
  eng::Log::info("MIN " + decimal(minDelay) + "    MAX " + decimal(maxDelay));
}

// Scales the shares taken from gold on hand and from income; the fixed 50 and the job part of the
// reward stay as they are.
void BirdControler::changeGoldRevard(float f) {
  percentGold *= f;
  flatGoldTime *= f;
}

void BirdControler::setDistortion() {
  if (!rewardMultis.empty()) rewardMultis[0] = 2;
}

void BirdControler::applyCroissant() {
  if (OldGuyController::isCroissantBought()) changeDelays(0.8f);
}

void BirdControler::save() { eng::Prefs::SetInt(catchKey, catchCount); }

// Replaces the count in memory, so catches made since the last save() are dropped.
void BirdControler::load() { catchCount = eng::Prefs::GetInt(catchKey, 0); }

void BirdControler::openBirdRevenuePopup() {
  if (eng::GameObject* p = birdPopup.get()) p->setActive(true);
  if (eng::Animator* a = popupAnim.get()) a->SetTrigger(openHash);
}

void BirdControler::closeBirdRevenuePopup() {
  if (eng::GameObject* p = birdPopup.get()) p->setActive(false);
}
