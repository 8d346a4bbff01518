/*
 * Binds text names to members of four components, so that scene data can fill fields and name
 * methods to call. Each entry starts with add and grows by chained calls. The strings are the
 * contract with the scenes, while the member pointers can follow a rename in C++. The
 * ForSaleObject entry also serves as the base of the business rows.
 */
#include "economy/RegisterEconomyCore.h"

#include "economy/BussinesTypeCodec.h"
#include "economy/BuyAmount.h"
#include "economy/ForSaleObject.h"
#include "economy/GameManager.h"
#include "economy/GameWallet.h"
#include "economy/IdleFloatCodec.h"
#include "engine/anim/Animator.h"
#include "engine/data/Registry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "world/ProgresSetter.h"
#include "world/TextCenterer.h"

// Key and member are given separately, and the compiler checks only that the member exists. After
// renaming a member keep the old string, or scene data that uses it no longer finds it. buyObject
// is virtual, so its single binding on ForSaleObject runs PrestigeObject's override when the row
// is of that class.
void registerEconomyCore(eng::Registry& registry) {
  // The text is the one thing bound here. The totals are reached through GameWallet's static
  // functions and have no key in this entry.
  registry.add<GameWallet>("GameWallet").field("prestigeText", &GameWallet::prestigeText);

  // saveBuf can be set from scene data; no method is bound, so this entry gives scene controls
  // nothing to call.
  registry.add<GameManager>("GameManager").field("saveBuf", &GameManager::saveBuf);

  // TriggerOnBuyAmountChange is bound beside onLess and onMore, so a scene control can name it
  // directly without going through either of them.
  registry.add<BuyAmount>("BuyAmount")
      .field("text", &BuyAmount::text)
      .field("less", &BuyAmount::less)
      .field("more", &BuyAmount::more)
      .method("onLess", &BuyAmount::onLess)
      .method("onMore", &BuyAmount::onMore)
      .method("TriggerOnBuyAmountChange", &BuyAmount::TriggerOnBuyAmountChange);

  // Rows derive from this entry (`inherits<ForSaleObject>()`); the grid sets type and number.
  registry.add<ForSaleObject>("ForSaleObject")
      .field("level", &ForSaleObject::level)
      .field("bussinesType", &ForSaleObject::bussinesType)
      .field("bussinesNumber", &ForSaleObject::bussinesNumber)
      .field("beforePack", &ForSaleObject::beforePack)
      .field("icon", &ForSaleObject::icon)
      .field("iconBg", &ForSaleObject::iconBg)
      .field("bussinesName", &ForSaleObject::bussinesName)
      .field("bussinesNameBefore", &ForSaleObject::bussinesNameBefore)
      .field("levelText", &ForSaleObject::levelText)
      .field("prizeText", &ForSaleObject::prizeText)
      .field("prizeTextBefore", &ForSaleObject::prizeTextBefore)
      .field("prizeTextCenterer", &ForSaleObject::prizeTextCenterer)
      .field("prizeTextCentererBefore", &ForSaleObject::prizeTextCentererBefore)
      .field("prestigeText", &ForSaleObject::prestigeText)
      .field("prestigeTextBefore", &ForSaleObject::prestigeTextBefore)
      .field("prestigeTextCenterer", &ForSaleObject::prestigeTextCenterer)
      .field("prestigeTextCentererBefore", &ForSaleObject::prestigeTextCentererBefore)
      .field("buyText", &ForSaleObject::buyText)
      .field("buyButton", &ForSaleObject::buyButton)
      .field("buyButtonBefore", &ForSaleObject::buyButtonBefore)
      .field("unlockBar", &ForSaleObject::unlockBar)
      .field("buyAnim", &ForSaleObject::buyAnim)
      .field("tooMuchColor", &ForSaleObject::tooMuchColor)
      .field("maxLvl", &ForSaleObject::maxLvl)
      .field("maxPrice", &ForSaleObject::maxPrice)
      .field("keyPrice", &ForSaleObject::keyPrice)
      .method("buyObject", &ForSaleObject::buyObject)
      .method("refreshPrice", &ForSaleObject::refreshPrice);
}
