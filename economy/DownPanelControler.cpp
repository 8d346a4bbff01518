/*
 * Keeps, for each business list, how many rows are revealed, and tracks which bottom panel is
 * open. start derives the counts from the levels already owned, and update raises a count when the
 * last revealed row becomes buyable; both pass the result to the list's PanelMover and to the
 * content height. Tab changes arrive in onToggleChange, which records the open panel and moves the
 * panels. A list's panel number is its BussinesType value plus togD.
 */
#include "economy/DownPanelControler.h"

#include "economy/ForSaleObject.h"
#include "economy/ScrollObjectsManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "world/PanelMover.h"

namespace {

const bool kResetRegistered = (eng::Engine::addResetHook(&DownPanelControler::resetStatics), true);

// Height per revealed row: at start, and as rows are revealed during play.
constexpr float kStartRowH = 160.5f;
constexpr float kPlayRowH = 122.5f;
constexpr int kLists = 3;

// A missing button counts as one that cannot be pressed.
bool canPress(const eng::Ref<eng::Button>& b) {
  const eng::Button* p = b.get();
  return p && p->interactable;
}

}  // namespace

void DownPanelControler::resetStatics() {
  Instance = nullptr;
  togD = 2;
  curPanel = kNoPanel;
}

// A number out of range and an empty slot both give null, so callers treat a panel without a mover
// as nothing to do.
PanelMover* DownPanelControler::mover(int nr) const {
  return nr >= 0 && static_cast<std::size_t>(nr) < pm.size() ? pm[static_cast<std::size_t>(nr)].get() : nullptr;
}

void DownPanelControler::awake() { Instance = this; }

void DownPanelControler::hideWhileMoving(BussinesType t, eng::GameObject* o) {
  if (!o) return;
  if (PanelMover* m = mover(togD + static_cast<int>(t))) m->hideObjects.emplace_back(o);
}

// Recomputes the whole height from the count instead of adding to it: with startContentH at 412,
// two rows at start give 412 + 2 * 160.5 = 733.
void DownPanelControler::setContentHeight(int t, float perRow) {
  if (static_cast<std::size_t>(t) >= contents.size()) return;
  if (eng::GameObject* c = contents[static_cast<std::size_t>(t)].get())
    c->transform.rect.sizeDelta.y = startContentH + static_cast<float>(unlocked[static_cast<std::size_t>(t)]) * perRow;
}

void DownPanelControler::start() {
  ScrollObjectsManager* grid = ScrollObjectsManager::Instance;
  if (!grid) {
    eng::Log::error("DownPanelControler: no business grid in the scene; no rows are revealed");
    return;
  }
  contents = grid->contents;
  unlocked.assign(kLists, 0);
  for (int t = 0; t < kLists && static_cast<std::size_t>(t) < grid->objects.size(); ++t) {
    const auto& rows = grid->objects[static_cast<std::size_t>(t)];
    // Row 0 is left out of the search. If rows 1 and 3 are owned, highest is 3 and unlocked
    // becomes 4, the row after the last owned one; with none of rows 1 to 8 owned it is 0.
    int highest = -1;
    for (int n = 1; n <= 8 && static_cast<std::size_t>(n) < rows.size(); ++n)
      if (const ForSaleObject* r = rows[static_cast<std::size_t>(n)].get(); r && r->level > 0) highest = n;
    unlocked[static_cast<std::size_t>(t)] = highest + 1;
    if (PanelMover* m = mover(t + togD)) m->unlockObject(unlocked[static_cast<std::size_t>(t)]);
    setContentHeight(t, kStartRowH);
  }
  // A scene reload keeps the static; a new start reads the list that was open when play stopped.
  // A new game, or a list the player closed, opens nothing.
  const int open = curPanel != kNoPanel ? curPanel : eng::Prefs::GetInt(kOpenPanelKey, kNoPanel);
  // With togD at 2 only panels 2 to 4 pass, so kNoPanel and the other bottom panels end here.
  if (open < togD || open >= togD + kLists) return;
  if (static_cast<std::size_t>(open) < startToggles.size())
    if (eng::Toggle* tg = startToggles[static_cast<std::size_t>(open)].get()) {
      if (tg->isOn()) tg->setIsOnWithoutNotify(false);  // so switching it on is a change
      tg->setIsOn(true);
    }
}

void DownPanelControler::update() {
  // onToggleChange sets this flag, so a second change before the next update counts as the same
  // frame.
  sameFrame = false;
  ScrollObjectsManager* grid = ScrollObjectsManager::Instance;
  if (!grid) return;
  for (int t = 0; t < kLists && static_cast<std::size_t>(t) < grid->objects.size(); ++t) {
    const int u = unlocked[static_cast<std::size_t>(t)];
    if (u > 8) continue;
    const auto& rows = grid->objects[static_cast<std::size_t>(t)];
    if (static_cast<std::size_t>(u) >= rows.size()) continue;
    const ForSaleObject* r = rows[static_cast<std::size_t>(u)].get();
    if (!r) continue;
    // Income lists also accept buyButtonBefore, the button ForSaleObject drives while such a row
    // is at level 0. One row per list can be revealed in a frame, because the new row is looked at
    // on the next update.
    const bool canBuy = t == static_cast<int>(BussinesType::PRESTIGE) ? canPress(r->buyButton)
                                                                      : canPress(r->buyButton) || canPress(r->buyButtonBefore);
    if (canBuy) setUnlock(t);
  }
}

// Expects t from 0 to 2, as unlocked is indexed without a check.
void DownPanelControler::setUnlock(int t) {
  unlocked[static_cast<std::size_t>(t)] += 1;
  if (PanelMover* m = mover(t + togD)) m->unlockObject(unlocked[static_cast<std::size_t>(t)]);
  setContentHeight(t, kPlayRowH);
}

void DownPanelControler::onToggleChange(bool active, int nr) {
  if (active) {
    curPanel = nr;
    if (nr >= togD && nr < togD + kLists) {
      eng::Prefs::SetInt(kOpenPanelKey, nr);
      // Prices of a list are refreshed on opening because rows work out the MAX amount only while
      // their own panel is open.
      if (ScrollObjectsManager* grid = ScrollObjectsManager::Instance) grid->refreshPrices(static_cast<BussinesType>(nr - togD));
    }
  } else {
    curPanel = kNoPanel;
    // Closed by the player: the next start opens nothing. A switch to another list stores that
    // list in the same frame, so only the panel the key names clears it.
    if (eng::Prefs::GetInt(kOpenPanelKey, kNoPanel) == nr) eng::Prefs::DeleteKey(kOpenPanelKey);
  }
  if (sameFrame) {
    for (int k = 0; k < static_cast<int>(pm.size()); ++k)
      if (PanelMover* m = mover(k)) m->showHideImmediately(k == nr);
  } else if (PanelMover* m = mover(nr)) {
    m->showHide(active);
  }
  sameFrame = true;
}

bool DownPanelControler::isOpen(int nr) const {
  const PanelMover* m = mover(nr);
  return m && m->isShow;
}

void DownPanelControler::onDestroy() {
  if (Instance == this) Instance = nullptr;
}
