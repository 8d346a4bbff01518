#pragma once
// Calls from the economy's core into pieces of the game that are built later (tutorial, offline
// progress, hero, music, settings, tables, grid, panels, milestones, heads-up pieces, sounds).
// Each is a hook the owning piece installs; while a hook is unset the call does what the game
// does when that piece is absent. Tests install their own and clear them afterwards.
#include <functional>
#include <string>

#include "economy/BussinesType.h"
#include "economy/IdleFloat.h"
#include "engine/core/Math.h"

namespace eng {
class Component;
class GameObject;
}
class ForSaleObject;

struct EconomySeams {
  // --- save cycle ---
  static inline std::function<bool()> tutorialEnded;              // TutorialManager.isEnd; absent: not ended
  static inline std::function<void(double)> creditOffline;        // OfflineProgress.calculateInterval(seconds); absent: nothing credited
  static inline std::function<void()> resetHeroBoost;             // Character.resetBoost; absent: nothing to reset
  static inline std::function<void(const std::string&)> playMusic;  // MusicManager.showMusic; absent: silence
  // --- business rows ---
  static inline std::function<bool()> isRounding;                 // Settings.Instance.isRounding; absent: off (the first-start default)
  static inline std::function<int()> curPanel;                    // DownPanelControler.curPanel; absent: 6, no panel open
  static inline std::function<void(BussinesType, eng::GameObject*)> addPanelHidden;  // the type's bottom panel hides it while moving; absent: nothing
  static inline std::function<std::string(BussinesType, int)> getBussinesName;  // ConstantReceiver; absent: "Not Egzist"
  static inline std::function<IdleFloat(BussinesType, int)> getStartPrice;     // ConstantReceiver; absent: 1
  static inline std::function<IdleFloat(int)> getPrestigePrices;                // ConstantReceiver; absent: 0
  static inline std::function<float(BussinesType, int)> getMultiplier;         // ConstantReceiver; absent: 100
  static inline std::function<void(eng::Component*, BussinesType, int)> applyIcon;  // ConstantReceiver icon and colour; absent: unchanged
  static inline std::function<void(ForSaleObject&, int, int)> reportLevelChange;  // UnlockManager.reportLevelChange; absent: no milestone bar
  static inline std::function<void(ForSaleObject&, int, int)> objectBought;       // ScrollObjectsManager.TriggerOnObjectBuy; absent: nobody told
  static inline std::function<void(BussinesType)> refreshPrices;                  // ScrollObjectsManager.refreshPrices; absent: nothing
  static inline std::function<ForSaleObject*(BussinesType, int)> incomeRow;        // ScrollObjectsManager.incomeObjects; absent: none
  static inline std::function<void(ForSaleObject&)> checkContinuous;              // IncomeObject.checkContinuous; absent: nothing
  static inline std::function<void()> playBuyButton;                              // SoundsManager.playBuyButton; absent: silence
  static inline std::function<void(eng::Component*, const std::string&)> setCenteredText;  // TextCenterer.setText; absent: the object's Text
  static inline std::function<void(eng::Component*, float)> setProgres;           // ProgresSetter.setProgres; absent: the object's Image fill

  // The calls, each with its absent default.
  static bool tutorialIsEnd() { return tutorialEnded ? tutorialEnded() : false; }
  static void offline(double seconds) { if (creditOffline) creditOffline(seconds); }
  static void heroResetBoost() { if (resetHeroBoost) resetHeroBoost(); }
  static void music(const std::string& clip) { if (playMusic) playMusic(clip); }
  static bool rounding() { return isRounding ? isRounding() : false; }
  static int openPanel() { return curPanel ? curPanel() : 6; }
  static void hideWithPanel(BussinesType t, eng::GameObject* o) { if (addPanelHidden) addPanelHidden(t, o); }
  static std::string name(BussinesType t, int n) { return getBussinesName ? getBussinesName(t, n) : "Not Egzist"; }
  static IdleFloat startPrice(BussinesType t, int n) { return getStartPrice ? getStartPrice(t, n) : IdleFloat(1.0f); }
  static IdleFloat prestigePrice(int n) { return getPrestigePrices ? getPrestigePrices(n) : IdleFloat(); }
  static float multiplier(BussinesType t, int n) { return getMultiplier ? getMultiplier(t, n) : 100.0f; }
  static void icon(eng::Component* row, BussinesType t, int n) { if (applyIcon) applyIcon(row, t, n); }
  static void levelChange(ForSaleObject& r, int level, int added) { if (reportLevelChange) reportLevelChange(r, level, added); }
  static void bought(ForSaleObject& r, int level, int added) { if (objectBought) objectBought(r, level, added); }
  static void pricesChanged(BussinesType t) { if (refreshPrices) refreshPrices(t); }
  static ForSaleObject* row(BussinesType t, int n) { return incomeRow ? incomeRow(t, n) : nullptr; }
  static void continuous(ForSaleObject& r) { if (checkContinuous) checkContinuous(r); }
  static void buySound() { if (playBuyButton) playBuyButton(); }
  static void centeredText(eng::Component* c, const std::string& text);
  static void progress(eng::Component* c, float f);

  // Clears every hook; runs as an engine reset, so each engine starts with the absent defaults.
  static void clear();
};
