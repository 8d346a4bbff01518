/*
 * Turns a time away into gold and tokens and reports them on a board. awake subscribes
 * calculateInterval to the save cycle's OnAway; each reported span then runs through the rows, the
 * hero's job and the token share, in that order, before the wallet totals and the board's texts
 * are written. Rows and the television timer are moved forward on the way, so a span must be
 * credited once only.
 */
#include "economy/OfflineProgress.h"

#include <cmath>
#include <cstdio>
#include <limits>

#include "economy/Character.h"
#include "economy/GameManager.h"
#include "economy/GameWallet.h"
#include "economy/GeneticImprovements.h"
#include "economy/IncomeObject.h"
#include "economy/ScrollObjectsManager.h"
#include "world/TutorialManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "world/DogTvControler.h"

namespace {

const bool kResetRegistered = (eng::Engine::addResetHook(&OfflineProgress::resetStatics), true);

void show(const eng::Ref<eng::GameObject>& g, bool on) {
  if (eng::GameObject* o = g.get()) o->setActive(on);
}

std::string fixed(double v, bool oneDecimal) {
  char buf[64];
  std::snprintf(buf, sizeof buf, oneDecimal ? "%.1f" : "%.0f", v);
  return buf;
}

}  // namespace

void OfflineProgress::resetStatics() { Instance = nullptr; }

void OfflineProgress::awake() {
  Instance = this;
  if (GameManager* gm = GameManager::Instance) {
    manager_ = gm;
    // The callback captures this, so onDestroy has to remove it; manager_ and the id are kept to
    // unsubscribe from the same manager even if Instance has changed.
    awayId_ = gm->OnAway.add([this](double s) { calculateInterval(s); });
  } else {
    eng::Log::error("OfflineProgress: no save cycle in the scene; time away is never credited");
  }
}

void OfflineProgress::onDestroy() {
  if (GameManager* gm = manager_.get()) gm->OnAway.remove(awayId_);
  if (Instance == this) Instance = nullptr;
}

// Not a mere query: each row's cycle advances by the span, so a second call counts as further
// time.
IdleFloat OfflineProgress::totalGold(float seconds) {
  IdleFloat g;
  ScrollObjectsManager* grid = ScrollObjectsManager::Instance;
  if (!grid) return g;
  for (int t = 0; t < 2; ++t)
    for (int n = 0; n < ScrollObjectsManager::rowsPerType; ++n)
      if (IncomeObject* r = grid->incomeRow(static_cast<BussinesType>(t), n)) g += r->checkIncome(seconds);
  return g;
}

// Seconds and minutes are floored, so 59.9 s reads "59 seconds" and not "60 seconds"; hours and
// days are rounded by the format.
std::string OfflineProgress::spanText(double s) {
  if (s < 60) return fixed(std::floor(s), false) + " seconds";
  if (s < 3600) return fixed(std::floor(s / 60), false) + " minutes";
  if (s < 86400) {
    const double h = s / 3600;
    return fixed(h, h < 10) + " hours";
  }
  const double d = s / 86400;
  return fixed(d, d < 10) + " days";
}

std::int64_t OfflineProgress::tokenShare(std::int64_t k, int L) {
  if (k <= 0) return 0;
  // The factor is 1, 3 from level 1 and 9 from level 6, and the share doubles at level 3. For 100
  // tokens: level 0 gives 10, level 1 gives 30, level 3 gives 60, level 6 gives 180. The division
  // truncates, so 9 tokens at level 0 give none.
  const std::int64_t factor = (L >= 1 ? 3 : 1) * (L >= 6 ? 3 : 1);
  // Saturates: a very long absence never wraps into a negative count.
  const std::int64_t raised = k > std::numeric_limits<std::int64_t>::max() / factor ? std::numeric_limits<std::int64_t>::max()
                                                                                     : k * factor;
  return raised / (L < 3 ? 10 : 5);
}

void OfflineProgress::calculateInterval(double seconds) {
  if (!TutorialManager::isEnd) return;
  // Written as a negation so that NaN is turned away along with negative spans.
  if (!(seconds >= 0)) {
    // A clock set back: nothing is paid and nothing taken; the stored moment moves to now.
    eng::Log::warning("OfflineProgress: the device clock went back " + fixed(-seconds, false) + " s; nothing credited");
    return;
  }
  const float s = static_cast<float>(seconds);
  IdleFloat g;
  DogTvControler* television = DogTvControler::Instance;
  const float tv = television ? television->timer : 0.0f;
  // The buff ran out during the absence, so the span is split: 100 s away with 40 s left pays 40 s
  // buffed, then 60 s plain. endTime must come between the two calls, or both parts would be paid
  // at the same rate.
  if (tv > 0 && tv < s) {
    g = totalGold(tv);  // the rows still carry the television's buff
    television->timer = 0;
    television->endTime();
    g += totalGold(s - tv);
  } else if (tv > 0) {
    g = totalGold(s);
    television->timer = tv - s;
  } else {
    g = totalGold(s);
  }
  Character* hero = Character::Instance;
  if (hero) g += hero->jobRoute(s);
  GameWallet::totalGold(GameWallet::tg + g);

  const int L = GeneticImprovements::appliedLevel(2);
  const std::int64_t k = tokenShare(hero ? hero->getTokens(s) : 0, L);
  if (k > 0) {
    // Tested by subtraction, because have + k could itself overflow before a comparison.
    const std::int64_t have = GameWallet::tt;
    GameWallet::totalTokens(have > std::numeric_limits<std::int64_t>::max() - k ? std::numeric_limits<std::int64_t>::max()
                                                                                : have + k);
  }

  // Only the board's opening depends on showTime; the gold and tokens are already credited, and
  // the texts are written for short spans too.
  if (s > showTime) show(board, true);
  if (eng::Text* t = time.get()) t->text = spanText(seconds);
  if (eng::Text* t = income.get()) t->text = g.ToString();
  if (k > 0) {
    if (eng::Text* t = tokens.get()) t->text = std::to_string(k);
    show(tokensPanel, true);
    if (eng::Text* t = tokenInfo.get()) t->text = std::string("Tokens ") + (L < 3 ? "10%" : "20%");
  }
}

void OfflineProgress::buttonOK() { show(board, false); }
