/*
 * Finds a value in two steps, first the table and then the row. On awake, gather fills the lists
 * with the table components found on the carrier objects, and the getters only read them. Names,
 * prices, speeds and similar figures pick their table by its type field through byType, while
 * icons and colours pick it by position through byIndex; entry then checks the row number. Figures
 * stored as text also pass through parsed, which replaces unreadable text with the fallback.
 * Callers go through tables, which returns the awake component or an empty one whose getters all
 * end in their fallbacks.
 */
#include "economy/ConstantReceiver.h"

#include "economy/BackgroundIconColors.h"
#include "economy/BaseIncome.h"
#include "economy/BussinesCostMultiplier.h"
#include "economy/BussinesDescription.h"
#include "economy/BussinesNames.h"
#include "economy/BussinesSpeed.h"
#include "economy/BussinesTypeIcon.h"
#include "economy/IconImages.h"
#include "economy/StartPrices.h"
#include "economy/UpgradeIcon.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace {

// Runs during static initialisation; the comma expression drops the call's result and yields true,
// so a constant can hold the registration.
const bool kResetRegistered = (eng::Engine::addResetHook(&ConstantReceiver::resetStatics), true);

// Keeps the order in which getComponents returns the tables, which byIndex relies on. An unset
// carrier gives an empty list.
template <class T>
std::vector<eng::Ref<T>> gatherAll(const eng::Ref<eng::GameObject>& carrier) {
  std::vector<eng::Ref<T>> out;
  if (eng::GameObject* g = carrier.get())
    for (T* c : g->getComponents<T>()) out.emplace_back(c);
  return out;
}

template <class T>
eng::Ref<T> gatherOne(const eng::Ref<eng::GameObject>& carrier) {
  eng::Ref<T> out;
  if (eng::GameObject* g = carrier.get()) out = g->getComponent<T>();
  return out;
}

// The first table of the list's type (a scanning lookup).
template <class T>
const T* byType(const std::vector<eng::Ref<T>>& tables, BussinesType t) {
  // Null references are skipped, and if two tables share a type the first one wins.
  for (const auto& r : tables)
    if (const T* c = r.get(); c && c->type == t) return c;
  return nullptr;
}

// The t-th table (an indexed lookup).
template <class T>
const T* byIndex(const std::vector<eng::Ref<T>>& tables, BussinesType t) {
  // The unsigned cast turns a negative value into a huge one, so the single size test covers both
  // ends.
  const auto i = static_cast<std::size_t>(t);
  return i < tables.size() ? tables[i].get() : nullptr;
}

// Returns a pointer into the table's own storage, so it is valid only while that list is
// unchanged; the getters copy the value at once. The table name and type serve the error text
// alone.
template <class V>
const typename V::value_type* entry(const V& list, int n, const char* table, BussinesType t) {
  if (n >= 0 && static_cast<std::size_t>(n) < list.size()) return &list[static_cast<std::size_t>(n)];
  eng::Log::error(std::string("ConstantReceiver: table ") + table + " of " + toString(t) + " has no row " +
                  std::to_string(n) + "; using the fallback");
  return nullptr;
}

// The row number n is used just for the message, which also carries the parser's reason, so a bad
// cell can be found in the scene data.
IdleFloat parsed(const std::string& text, IdleFloat fallback, const char* table, BussinesType t, int n) {
  std::string error;
  if (auto v = IdleFloat::tryParse(text, &error)) return *v;
  eng::Log::error(std::string("ConstantReceiver: ") + table + " of " + toString(t) + " row " + std::to_string(n) +
                  " is not a number (" + error + "); using the fallback");
  return fallback;
}

}  // namespace

void ConstantReceiver::resetStatics() {
  Instance = nullptr;
  missingLogged_ = false;
}

// The error is logged once, not per lookup, because rows ask many times. awake and resetStatics
// re-arm it, so a later absence is reported again.
const ConstantReceiver& ConstantReceiver::tables() {
  if (Instance) return *Instance;
  if (!missingLogged_) {
    missingLogged_ = true;
    eng::Log::error("ConstantReceiver: no active ConstantReceiver in the scene (absent, or its object inactive); "
                    "business rows show the fallback names \"Not Egzist\", price 1 and multiplier 100");
  }
  // Built on the first miss and kept for the rest of the program. It never runs awake, so its
  // lists stay empty and it never becomes Instance.
  static const ConstantReceiver empty;
  return empty;
}

void ConstantReceiver::awake() {
  Instance = this;
  missingLogged_ = false;
  gather();
}

// Refills every list from its carrier, then reports all the empty ones in a single message. The
// lists hold references to components, not copies of their rows.
void ConstantReceiver::gather() {
  bussinesNamesList = gatherAll<BussinesNames>(bussinesNames);
  multipliersList = gatherAll<BussinesCostMultiplier>(multipliers);
  pricesList = gatherAll<StartPrices>(startPrices);
  prestigePricesList = gatherOne<StartPrices>(prestigePrices);
  incomeList = gatherAll<BaseIncome>(baseIncomes);
  speedList = gatherAll<BussinesSpeed>(bussinesSpeeds);
  imageList = gatherAll<IconImages>(iconImages);
  backColorList = gatherAll<BackgroundIconColors>(iconColorBackground);
  typeIcon = gatherOne<BussinesTypeIcon>(bussinesTypeIcon);
  descriptionList = gatherAll<BussinesDescription>(bussinesDescription);
  upgradeIconList = gatherOne<UpgradeIcon>(upgradeIcon);

  std::string missing;
  // Joins the names with commas: if only multipliers and upgradeIcon are empty, missing becomes
  // "multipliers, upgradeIcon".
  const auto note = [&missing](bool has, const char* carrier) {
    if (!has) missing += (missing.empty() ? "" : ", ") + std::string(carrier);
  };
  note(!bussinesNamesList.empty(), "bussinesNames");
  note(!multipliersList.empty(), "multipliers");
  note(!pricesList.empty(), "startPrices");
  note(static_cast<bool>(prestigePricesList), "prestigePrices");
  note(!incomeList.empty(), "baseIncomes");
  note(!speedList.empty(), "bussinesSpeeds");
  note(!imageList.empty(), "iconImages");
  note(!backColorList.empty(), "iconColorBackground");
  note(static_cast<bool>(typeIcon), "bussinesTypeIcon");
  note(!descriptionList.empty(), "bussinesDescription");
  note(static_cast<bool>(upgradeIconList), "upgradeIcon");
  if (!missing.empty())
    eng::Log::error("ConstantReceiver on \"" + gameObject()->path() + "\": no tables under " + missing +
                    "; those lookups give the fallbacks");
}

// The test matters when another component woke later and took over Instance: destroying the older
// one must not unhook the newer.
void ConstantReceiver::onDestroy() {
  if (Instance == this) Instance = nullptr;
}

std::string ConstantReceiver::getBussinesName(BussinesType t, int n) const {
  if (const auto* c = byType(bussinesNamesList, t))
    if (const auto* v = entry(c->names, n, "names", t)) return *v;
  return "Not Egzist";
}

// The fallback is reached in three ways: no table of the type (silent here), no such row (logged
// by entry) or unreadable text (logged by parsed).
IdleFloat ConstantReceiver::getStartPrice(BussinesType t, int n) const {
  if (const auto* c = byType(pricesList, t))
    if (const auto* v = entry(c->prices, n, "start prices", t)) return parsed(*v, IdleFloat(1.0f), "start price", t, n);
  return IdleFloat(1.0f);
}

IdleFloat ConstantReceiver::getPrestigePrices(int n) const {
  const StartPrices* c = prestigePricesList.get();
  if (!c) {
    eng::Log::error("ConstantReceiver: no prestige price table; BAD row " + std::to_string(n) + " costs no prestige");
    return IdleFloat();
  }
  // There is a single prestige table, so BAD is passed for the log text and selects nothing.
  if (const auto* v = entry(c->prices, n, "prestige prices", BussinesType::BAD))
    return parsed(*v, IdleFloat(), "prestige price", BussinesType::BAD, n);
  return IdleFloat();
}

float ConstantReceiver::getMultiplier(BussinesType t, int n) const {
  if (const auto* c = byType(multipliersList, t))
    if (const auto* v = entry(c->multipliers, n, "multipliers", t)) return *v;
  return 100.0f;
}

float ConstantReceiver::getSpeed(BussinesType t, int n) const {
  if (const auto* c = byType(speedList, t))
    if (const auto* v = entry(c->speeds, n, "speeds", t)) return *v;
  return 1.0f;
}

IdleFloat ConstantReceiver::getBaseIncome(BussinesType t, int n) const {
  if (const auto* c = byType(incomeList, t))
    if (const auto* v = entry(c->incomes, n, "base incomes", t)) return parsed(*v, IdleFloat(666.0f), "base income", t, n);
  return IdleFloat(666.0f);
}

std::string ConstantReceiver::getDescription(BussinesType t, int n) const {
  if (const auto* c = byType(descriptionList, t))
    if (const auto* v = entry(c->description, n, "descriptions", t)) return *v;
  return "ave";
}

// Because the table is chosen by position, the order of the IconImages components on their carrier
// has to follow the numbering of BussinesType.
eng::SpriteRef ConstantReceiver::getIconImage(BussinesType t, int n) const {
  if (const auto* c = byIndex(imageList, t))
    if (const auto* v = entry(c->icons, n, "icons", t)) return *v;
  return {};
}

eng::Color ConstantReceiver::getIconBackgroundColor(BussinesType t, int n) const {
  if (const auto* c = byIndex(backColorList, t))
    if (const auto* v = entry(c->color, n, "icon colours", t)) return *v;
  return eng::Color::white();
}

// Here the type picks the row of one shared table, and a type past its end gives no picture
// without a log entry.
eng::SpriteRef ConstantReceiver::getBussinesIconType(BussinesType t) const {
  const auto i = static_cast<std::size_t>(t);
  if (const BussinesTypeIcon* c = typeIcon.get(); c && i < c->icons.size()) return c->icons[i];
  return {};
}

// The sign is tested before the cast, since a negative i is a legal argument that simply has no
// picture.
eng::SpriteRef ConstantReceiver::getUpgradeIcon(int i) const {
  if (const UpgradeIcon* c = upgradeIconList.get(); c && i >= 0 && static_cast<std::size_t>(i) < c->sprite.size())
    return c->sprite[static_cast<std::size_t>(i)];
  return {};
}
