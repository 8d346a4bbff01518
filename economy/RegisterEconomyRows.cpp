/*
 * Registers the row types, the tables behind them and the panels around them, and adds a load-time
 * check for tables written as text. Plain members go through field, while the two big-number
 * tables go through fieldFn with a reader that rejects a text IdleFloat cannot parse. Both row
 * types inherit ForSaleObject's entry, so the keys and methods they share are declared once. Code
 * later asks ConstantReceiver for the numbers, as PrestigeObject does for its points per level.
 */
#include "economy/RegisterEconomyRows.h"

#include "economy/BackgroundIconColors.h"
#include "economy/BaseIncome.h"
#include "economy/BusinessUnlock.h"
#include "economy/BusinessView.h"
#include "economy/BussinesCostMultiplier.h"
#include "economy/BussinesDescription.h"
#include "economy/BussinesInfo.h"
#include "economy/BussinesNames.h"
#include "economy/BussinesSpeed.h"
#include "economy/BussinesTypeCodec.h"
#include "economy/BussinesTypeIcon.h"
#include "economy/ConstantReceiver.h"
#include "economy/DownPanelControler.h"
#include "economy/IconImages.h"
#include "economy/IdleFloatCodec.h"
#include "economy/IncomeObject.h"
#include "economy/MultisShower.h"
#include "economy/PrestigeObject.h"
#include "economy/ScrollObjectsManager.h"
#include "economy/StartPrices.h"
#include "economy/UpgradeIcon.h"
#include "engine/data/Registry.h"
#include "engine/render/SpriteRefCodec.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "world/ArrowsTrain.h"
#include "world/PanelMover.h"
#include "world/TextWidthMover.h"

namespace {

// A table of big-number texts: every entry must parse when the scene loads, or the load fails
// naming the table and the entry's index (the rows would only fall back when they look it up).
template <class T>
auto bigNumberTexts(const char* table, std::vector<std::string> T::*list) {
  // The name and the member pointer are captured by value because the reader outlives this call.
  // Only the pointer to the name is copied, not its characters, so pass a string literal or
  // something that lives as long. T is deduced from the member pointer, which lets one function
  // serve both StartPrices and BaseIncome.
  return [table, list](T& c, const nlohmann::json& v, eng::LoadContext& ctx) {
    // The list is filled before its entries are checked, so after a failed check the component
    // already holds the texts. If the read itself fails, the reader stops here and adds no message
    // of its own.
    if (!eng::FieldCodec<std::vector<std::string>>::read(c.*list, v, ctx)) return false;
    const std::vector<std::string>& texts = c.*list;
    // Checking ends at the first bad entry, so one failed load reports one entry. An empty list
    // never enters the loop and passes.
    for (std::size_t i = 0; i < texts.size(); ++i) {
      std::string error;
      // The parsed number is dropped: this is a check only, and the component keeps the strings.
      if (IdleFloat::tryParse(texts[i], &error)) continue;
      // step looks unused but has to stay a named local. It lives until the fail call below has
      // returned, whereas a discarded temporary would be destroyed before that call.
      auto step = ctx.at(i);
      // Indexes count from zero: a bad second text in StartPrices gives i = 1 and a message that
      // begins "StartPrices table, entry 1: ", followed by the parser's error text.
      return ctx.fail(std::string(table) + " table, entry " + std::to_string(i) + ": " + error);
    }
    return true;
  };
}

}  // namespace

void registerEconomyRows(eng::Registry& registry) {
  // Lists only what IncomeObject adds. level, the price texts, buyObject and the other shared
  // names come through inherits, so a key added to ForSaleObject's entry reaches both row types.
  registry.add<IncomeObject>("IncomeObject")
      .field("incomeText", &IncomeObject::incomeText)
      .field("bufforText", &IncomeObject::bufforText)
      .field("timer", &IncomeObject::timer)
      .field("train", &IncomeObject::train)
      .field("normalColor", &IncomeObject::normalColor)
      .field("harvestColor", &IncomeObject::harvestColor)
      .field("shower", &IncomeObject::shower)
      .field("continuousSpeed", &IncomeObject::continuousSpeed)
      .method("collectCoin", &IncomeObject::collectCoin)
      .method("setManager", &IncomeObject::setManager)
      .method("infoDisplay", &IncomeObject::infoDisplay)
      .inherits<ForSaleObject>();

  // income, incomePerLevel and the two key texts are not bound, because Init and load work them
  // out from the type, the number and the stored values. buyObject needs no second binding, since
  // the inherited one reaches the override. infoDisplay is not an override, so each row type binds
  // its own.
  registry.add<PrestigeObject>("PrestigeObject")
      .method("infoDisplay", &PrestigeObject::infoDisplay)
      .inherits<ForSaleObject>();

  registry.add<ScrollObjectsManager>("ScrollObjectsManager")
      .field("contents", &ScrollObjectsManager::contents)
      .field("rowTemplates", &ScrollObjectsManager::rowTemplates)
      .field("beginY", &ScrollObjectsManager::beginY);

  // Gathers the tables registered below under one component. A new kind of table needs two things:
  // an entry of its own and a key here. startPrices and prestigePrices are separate keys, although
  // StartPrices is the only price component registered.
  registry.add<ConstantReceiver>("ConstantReceiver")
      .field("bussinesNames", &ConstantReceiver::bussinesNames)
      .field("multipliers", &ConstantReceiver::multipliers)
      .field("startPrices", &ConstantReceiver::startPrices)
      .field("prestigePrices", &ConstantReceiver::prestigePrices)
      .field("baseIncomes", &ConstantReceiver::baseIncomes)
      .field("bussinesSpeeds", &ConstantReceiver::bussinesSpeeds)
      .field("iconImages", &ConstantReceiver::iconImages)
      .field("iconColorBackground", &ConstantReceiver::iconColorBackground)
      .field("bussinesTypeIcon", &ConstantReceiver::bussinesTypeIcon)
      .field("bussinesDescription", &ConstantReceiver::bussinesDescription)
      .field("upgradeIcon", &ConstantReceiver::upgradeIcon);

  // "type" names the component itself in scene data, so a table's list type is "bussinesType".
  registry.add<BussinesNames>("BussinesNames").field("bussinesType", &BussinesNames::type).field("names", &BussinesNames::names);
  // "StartPrices" is written twice: add uses it to name the type, and the reader uses it only in
  // its error message. Keep the two equal, or a failed load will name the wrong table.
  registry.add<StartPrices>("StartPrices")
      .field("bussinesType", &StartPrices::type)
      .fieldFn("prices", bigNumberTexts("StartPrices", &StartPrices::prices));
  // Multipliers use a plain field, so the big-number check does not run on them and they get only
  // the field's normal reading.
  registry.add<BussinesCostMultiplier>("BussinesCostMultiplier")
      .field("bussinesType", &BussinesCostMultiplier::type)
      .field("multipliers", &BussinesCostMultiplier::multipliers);
  // The incomes serve more than the money rows: PrestigeObject::load asks for the base income of
  // its type and number to get its points per level.
  registry.add<BaseIncome>("BaseIncome")
      .field("bussinesType", &BaseIncome::type)
      .fieldFn("incomes", bigNumberTexts("BaseIncome", &BaseIncome::incomes));
  registry.add<BussinesSpeed>("BussinesSpeed").field("bussinesType", &BussinesSpeed::type).field("speeds", &BussinesSpeed::speeds);
  registry.add<BussinesDescription>("BussinesDescription")
      .field("bussinesType", &BussinesDescription::type)
      .field("description", &BussinesDescription::description);
  registry.add<IconImages>("IconImages").field("bussinesType", &IconImages::type).field("icons", &IconImages::icons);
  registry.add<BackgroundIconColors>("BackgroundIconColors")
      .field("bussinesType", &BackgroundIconColors::type)
      .field("color", &BackgroundIconColors::color);
  // Neither this entry nor UpgradeIcon has a bussinesType key, so unlike the tables above, these
  // two are not marked as belonging to one type.
  registry.add<BussinesTypeIcon>("BussinesTypeIcon").field("icons", &BussinesTypeIcon::icons);
  registry.add<UpgradeIcon>("UpgradeIcon").field("sprite", &UpgradeIcon::sprite);

  registry.add<DownPanelControler>("DownPanelControler")
      .field("pm", &DownPanelControler::pm)
      .field("startContentH", &DownPanelControler::startContentH)
      .field("startToggles", &DownPanelControler::startToggles);

  // Five keys have a twin ending in Syn: bonusIcon, bonusMulti, levelReq, percentage and buffor. A
  // change to one side should be weighed for the other. exit is the only method bound; opening
  // goes through showInfo, which PrestigeObject::infoDisplay calls from code because it has to
  // pass the row.
  registry.add<BussinesInfo>("BussinesInfo")
      .field("popup", &BussinesInfo::popup)
      .field("bonusFrame", &BussinesInfo::bonusFrame)
      .field("synergyFrame", &BussinesInfo::synergyFrame)
      .field("bonusCompleted", &BussinesInfo::bonusCompleted)
      .field("synergyCompleted", &BussinesInfo::synergyCompleted)
      .field("forSpecial", &BussinesInfo::forSpecial)
      .field("icon", &BussinesInfo::icon)
      .field("busName", &BussinesInfo::busName)
      .field("lvl", &BussinesInfo::lvl)
      .field("description", &BussinesInfo::description)
      .field("bonusIcon", &BussinesInfo::bonusIcon)
      .field("bonusMulti", &BussinesInfo::bonusMulti)
      .field("levelReq", &BussinesInfo::levelReq)
      .field("percentage", &BussinesInfo::percentage)
      .field("buffor", &BussinesInfo::buffor)
      .field("busUnlocks", &BussinesInfo::busUnlocks)
      .field("bonusIconSyn", &BussinesInfo::bonusIconSyn)
      .field("bonusMultiSyn", &BussinesInfo::bonusMultiSyn)
      .field("levelReqSyn", &BussinesInfo::levelReqSyn)
      .field("percentageSyn", &BussinesInfo::percentageSyn)
      .field("bufforSyn", &BussinesInfo::bufforSyn)
      .field("synUnlocks", &BussinesInfo::synUnlocks)
      .field("synergyInfo", &BussinesInfo::synergyInfo)
      .field("rowFacts", &BussinesInfo::rowFacts)
      .method("exit", &BussinesInfo::exit);

  // The spelling differs between types and must be copied exactly into scene data: Business in
  // this entry and in BusinessView, Bussines in the tables and in BussinesInfo.
  registry.add<BusinessUnlock>("BusinessUnlock")
      .field("square", &BusinessUnlock::square)
      .field("bonusText", &BusinessUnlock::bonusText)
      .field("bonusIcon", &BusinessUnlock::bonusIcon)
      .field("lvlText", &BusinessUnlock::lvlText)
      .field("forIcon", &BusinessUnlock::forIcon);

  registry.add<BusinessView>("BusinessView")
      .field("views", &BusinessView::views)
      .field("buttons", &BusinessView::buttons)
      .method("onButton", &BusinessView::onButton);
}
