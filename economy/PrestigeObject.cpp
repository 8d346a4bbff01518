/*
 * Turns newly bought levels into prestige and keeps the row's level and points per level in the
 * preferences. Init loads both, then links save and claim to the save cycle, and onDestroy unlinks
 * them. Updates are held back until Init has finished.
 */
#include "economy/PrestigeObject.h"

#include "economy/BussinesInfo.h"
#include "economy/ConstantReceiver.h"
#include "economy/GameWallet.h"
#include "engine/core/Log.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Text.h"

// Call once per object: each key is rebuilt around its own old text, so for number 2 saveKey
// becomes the type's name, "incomeObject" and 2, and a second run would wrap that result again.
void PrestigeObject::Init() {
  const std::string T = toString(bussinesType);
  const std::string n = std::to_string(bussinesNumber);
  saveKey = T + saveKey + n;
  incomeKey = T + incomeKey + n;
  // Loading comes before save is attached, so a save cannot replace the stored level with the one
  // the object had before loading.
  load();
  saveCycle_.attach([this] { save(); }, [this] { claim(); });
  ForSaleObject::Init();
  if (eng::Text* t = prestigeText.get()) t->text = "x       " + incomePerLevel.ToString("F0");
  inited_ = true;
}

void PrestigeObject::load() {
  level = storedLevel(saveKey);
  incomePerLevel = IdleFloat::load(incomeKey, ConstantReceiver::tables().getBaseIncome(bussinesType, bussinesNumber));
  income = incomePerLevel * level;
  refreshInfo();
}

// The level difference is what pays: going from 3 to 5 at 10 points per level adds 20, and a
// purchase that changes nothing adds 0.
void PrestigeObject::buyObject() {
  const int before = level;
  ForSaleObject::buyObject();
  GameWallet::totalPrestige(GameWallet::tp + incomePerLevel * (level - before));
}

void PrestigeObject::refreshInfo() {
  ForSaleObject::refreshInfo();
  income = incomePerLevel * level;
}

void PrestigeObject::infoDisplay() {
  if (BussinesInfo* info = BussinesInfo::Instance) info->showInfo(this);
}

void PrestigeObject::save() {
  eng::Prefs::SetInt(saveKey, level);
  IdleFloat::save(incomePerLevel, incomeKey);
}

// Removes the stored values only. The level in memory stays, so a later save would write it back.
void PrestigeObject::claim() {
  eng::Prefs::DeleteKey(saveKey);
  IdleFloat::deleteKey(incomeKey);
}

void PrestigeObject::update() {
  if (inited_) baseUpdate();
}

void PrestigeObject::onDestroy() {
  saveCycle_.detach();
  ForSaleObject::onDestroy();
}
