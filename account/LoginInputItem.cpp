/*
 * Connects the controls of an account form to the validation rules and reports which fields break
 * them. Init looks the controls up and attaches callbacks, so each bound field is checked when its
 * edit ends. Before sending, a dialog can ask for all failures at once as combined flags and have
 * the matching marks shown. The two paths treat marks differently: an edit check switches its mark
 * on or off, while the flag path only switches marks on.
 */
#include "account/LoginInputItem.h"

#include <algorithm>

#include "account/CountryAreCode.h"
#include "account/LoginUIManager.h"
#include "engine/ui/Button.h"
#include "framework/ui/UGUIExtensions.h"

namespace {
// Also true for an empty string. The unsigned char parameter keeps bytes above 127 from turning
// negative.
bool blank(const std::string& s) {
  return std::all_of(s.begin(), s.end(), [](unsigned char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; });
}
// A missing group counts as inactive, so its rule is skipped.
bool active(const eng::Ref<eng::GameObject>& g) { return g && g->activeSelf(); }
}  // namespace

// Only the display form changes: the same text is written back, without running the field's change
// listeners.
void LoginInputItem::setHidden(const eng::Ref<eng::InputField>& f, bool hidden) {
  if (!f) return;
  f->contentType = hidden ? eng::InputField::ContentType::Password : eng::InputField::ContentType::Standard;
  f->setTextWithoutNotify(f->text());  // the label shows the new form
}

// With three options, the values 0 to 2 give a text; -1 and 3 give "".
std::string LoginInputItem::dialCode() const {
  if (!dropdown || dropdown->value() < 0 || dropdown->value() >= static_cast<int>(dropdown->options.size())) return "";
  return dropdown->options[static_cast<std::size_t>(dropdown->value())].text;
}

void LoginInputItem::Init(eng::GameObject* root) {
  using UG = UGUIExtensions;
  phoneRoot = UG::FindChildByName(root, "phone");
  phoneInput = UG::FindCom<eng::InputField>(root, "phone/inputPhone");
  emailRoot = UG::FindChildByName(root, "email");
  emailInput = UG::FindCom<eng::InputField>(root, "email/inputEmail");
  pwdRoot = UG::FindChildByName(root, "password");
  pwdInput = UG::FindCom<eng::InputField>(root, "password/inputPassword");
  pwdConfirmRoot = UG::FindChildByName(root, "passwordConfirm");
  pwdConfirmInput = UG::FindCom<eng::InputField>(root, "passwordConfirm/inputPasswordConfirm");
  phoneErrorTips = UG::FindChildByName(root, "errorPhone");
  emailErrorTips = UG::FindCom<eng::Text>(root, "email/errorEmail");
  pwdErrorTips = UG::FindChildByName(root, "errorPassword");
  pwdConfirmErrorTips = UG::FindChildByName(root, "errorPasswordConfirm");
  secureCodeInputCom = UG::FindChildByName(root, "code");
  secureCodeInput = UG::FindCom<eng::InputField>(root, "code/inputCode");
  secureCodeErrorTips = UG::FindChildByName(root, "errorCode");
  // This path starts at the phone group rather than at root, so phoneRoot has to be found first.
  dropdown = phoneRoot ? UG::FindCom<eng::Dropdown>(phoneRoot.get(), "inputPhone/dropdown") : nullptr;

  for (auto* m : {&phoneErrorTips, &pwdErrorTips, &pwdConfirmErrorTips, &secureCodeErrorTips}) mark(*m, false);
  if (emailErrorTips) emailErrorTips->gameObject()->setActive(false);
  if (phoneRoot && dropdown) {
    // Cleared first so that a repeated Init does not list the codes twice.
    dropdown->clearOptions();
    dropdown->addOptions(CountryAreCode::List());
    dropdown->setValueWithoutNotify(0);
    dropdown->refreshShownValue();
  }

  // The controls keep these callbacks, so they hold the item weakly: it can be destroyed before
  // them, and a late event then does nothing. An item not owned by a shared_ptr would get an empty
  // pointer here and its checks would never run.
  std::weak_ptr<LoginInputItem> weak = weak_from_this();
  auto bind = [weak](const eng::Ref<eng::InputField>& field, auto check) {
    if (!field) return;
    field->onEndEdit.add([weak, check](const std::string&) {
      if (auto self = weak.lock()) check(*self);
    });
  };
  // isRegister is read when the edit ends, not now, so a dialog may still set it after Init.
  bind(emailInput, [](LoginInputItem& s) {
    std::string message;
    const bool ok = LoginUIManager::VerifyEmail(s.email(), s.isRegister, message);
    if (s.emailErrorTips) s.emailErrorTips->text = message;
    s.checkField(s.emailInput, s.emailErrorTips ? eng::Ref<eng::GameObject>(s.emailErrorTips->gameObject()) : nullptr, ok);
  });
  bind(pwdInput, [](LoginInputItem& s) { s.checkField(s.pwdInput, s.pwdErrorTips, LoginUIManager::VerifyPassword(s.password())); });
  // Compares with the password as it stands when the confirmation's edit ends.
  bind(pwdConfirmInput, [](LoginInputItem& s) {
    s.checkField(s.pwdConfirmInput, s.pwdConfirmErrorTips, LoginUIManager::IsSamePassword(s.pwdConfirm(), s.password()));
  });
  bind(secureCodeInput, [](LoginInputItem& s) {
    s.checkField(s.secureCodeInput, s.secureCodeErrorTips, LoginUIManager::VerifySecureCode(s.secureCode()));
  });

  auto eye = [weak](const eng::Ref<eng::GameObject>& group, bool confirm) {
    eng::Button* button = group ? UG::FindCom<eng::Button>(group.get(), "eye") : nullptr;
    if (!button) return;
    button->onClick.add([weak, confirm] {
      auto self = weak.lock();
      // Each click inverts the field's present state, so no separate flag has to be kept in step
      // with it.
      if (!self) return;
      if (confirm) self->pwdConfirmInputTypeIsPassword(!self->pwdConfirmInputTypeIsPassword());
      else self->pwdInputTypeIsPassword(!self->pwdInputTypeIsPassword());
    });
  };
  eye(pwdRoot, false);
  eye(pwdConfirmRoot, true);
}

void LoginInputItem::checkField(const eng::Ref<eng::InputField>& field, const eng::Ref<eng::GameObject>& fieldMark, bool ok) {
  // Cleared without notifying listeners. The caller worked out ok beforehand, from the text as it
  // was typed.
  if (field && blank(field->text())) field->setTextWithoutNotify("");
  mark(fieldMark, !ok);
}

// Fields that the form lacks add no flag, so one routine serves forms with and without a code or
// confirmation. A refused e-mail together with a refused password gives Email | Pwd. The e-mail
// message text is updated here, but no mark is switched.
InputFormatErrorTag LoginInputItem::GetInputFormatErrorTag() {
  InputFormatErrorTag tag = InputFormatErrorTag::None;
  if (emailInput && active(emailRoot)) {
    std::string message;
    const bool ok = LoginUIManager::VerifyEmail(email(), isRegister, message);
    if (emailErrorTips) emailErrorTips->text = message;
    tag = ok ? InputFormatErrorTag::None : InputFormatErrorTag::Email;
  }
  // Assigned rather than merged, which relies on the e-mail and phone groups not being active
  // together, as LoginDialog::SetMode arranges.
  if (phoneInput && active(phoneRoot) && phone().empty()) tag = InputFormatErrorTag::Phone;
  if (secureCodeInput && !LoginUIManager::VerifySecureCode(secureCode())) tag = tag | InputFormatErrorTag::SecureCode;
  if (pwdInput && !LoginUIManager::VerifyPassword(password())) tag = tag | InputFormatErrorTag::Pwd;
  if (pwdConfirmInput && pwdInput && !LoginUIManager::IsSamePassword(pwdConfirm(), password()))
    tag = tag | InputFormatErrorTag::PwdConfirm;
  return tag;
}

void LoginInputItem::UpdateTagErrorState(InputFormatErrorTag tag) {
  if (hasAll(tag, InputFormatErrorTag::Phone)) mark(phoneErrorTips, true);
  if (hasAll(tag, InputFormatErrorTag::Email) && emailErrorTips) emailErrorTips->gameObject()->setActive(true);
  if (hasAll(tag, InputFormatErrorTag::SecureCode)) mark(secureCodeErrorTips, true);
  if (hasAll(tag, InputFormatErrorTag::Pwd)) mark(pwdErrorTips, true);
  if (hasAll(tag, InputFormatErrorTag::PwdConfirm)) mark(pwdConfirmErrorTips, true);
}
