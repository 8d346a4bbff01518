/*
 * Shows the text for a single reward. OnEnter finds the text field and SetData writes to it, so
 * SetData has an effect only after OnEnter.
 */
#include "payment/MailDataView.h"

#include "engine/core/GameObject.h"
#include "payment/PayManager.h"

std::string MailDataView::Content(const PayNetReward& r) {
  // A reward that names no currency is described as paid in dollars.
  const std::string currency = r.currency.empty() ? std::string("USD") : r.currency;
  return "Your " + PayManager::PriceText(r.amount) + currency + " recharge contains " + std::to_string(r.itemCount) + " " +
         r.customize +
         ", which have been successfully sent to your corresponding game account. Please check it in time.Have a great "
         "gaming experience!";
}

void MailDataView::OnEnter() {
  eng::GameObject* page = panel.get();
  eng::GameObject* text = page ? page->find("kuang/contentText") : nullptr;
  // Becomes null when the page lacks the field, and SetData then does nothing.
  _contentTxt = text ? text->getComponent<eng::Text>() : nullptr;
}

void MailDataView::InitTouchListener() {
  AddButtonClick("close", [this] { Close(); }, 0.5f);
  AddButtonClick("BackBtn", [this] { Close(); }, 0.5f);
}

void MailDataView::SetData(const PayNetReward& payNetReward) {
  if (eng::Text* t = _contentTxt.get()) t->text = Content(payNetReward);
}
