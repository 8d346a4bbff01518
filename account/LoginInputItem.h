#pragma once
// The input fields of an account dialog, found by name or path below the dialog's controls root:
// e-mail, phone with its dialling-code list, password, confirmation and secure code, with their
// error marks. Any of them may be missing; a missing input reads as "".
#include <memory>
#include <string>
#include <string_view>

#include "account/InputFormatErrorTag.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

class LoginInputItem : public std::enable_shared_from_this<LoginInputItem> {
 public:
  eng::Ref<eng::GameObject> phoneRoot, emailRoot, pwdRoot, pwdConfirmRoot, secureCodeInputCom;
  eng::Ref<eng::InputField> phoneInput, emailInput, pwdInput, pwdConfirmInput, secureCodeInput;
  eng::Ref<eng::GameObject> phoneErrorTips, pwdErrorTips, pwdConfirmErrorTips, secureCodeErrorTips;
  eng::Ref<eng::Text> emailErrorTips;
  eng::Ref<eng::Dropdown> dropdown;
  bool isRegister = false;  // registration's e-mail rule

  // Finds the controls, hides every mark, fills the dialling codes and binds the field checks and
  // the "eye" buttons that show or hide a password.
  void Init(eng::GameObject* root);

  std::string email() const { return read(emailInput); }
  std::string phone() const { return read(phoneInput); }
  std::string password() const { return read(pwdInput); }
  std::string secureCode() const { return read(secureCodeInput); }
  std::string pwdConfirm() const { return read(pwdConfirmInput); }
  void email(std::string_view v) { write(emailInput, v); }
  void phone(std::string_view v) { write(phoneInput, v); }
  void password(std::string_view v) { write(pwdInput, v); }
  void secureCode(std::string_view v) { write(secureCodeInput, v); }
  void pwdConfirm(std::string_view v) { write(pwdConfirmInput, v); }
  // The chosen dialling code ("" without a list).
  std::string dialCode() const;

  bool pwdInputTypeIsPassword() const { return isHidden(pwdInput); }
  void pwdInputTypeIsPassword(bool hidden) { setHidden(pwdInput, hidden); }
  bool pwdConfirmInputTypeIsPassword() const { return isHidden(pwdConfirmInput); }
  void pwdConfirmInputTypeIsPassword(bool hidden) { setHidden(pwdConfirmInput, hidden); }

  InputFormatErrorTag GetInputFormatErrorTag();
  // Switches on the marks of the tag's flags (never off).
  void UpdateTagErrorState(InputFormatErrorTag tag);
  InputFormatErrorTag CheckInputTextFormat() {
    const auto tag = GetInputFormatErrorTag();
    UpdateTagErrorState(tag);
    return tag;
  }
  void ShowTagErrorState(InputFormatErrorTag tag) { UpdateTagErrorState(tag); }

 private:
  static std::string read(const eng::Ref<eng::InputField>& f) { return f ? f->text() : std::string(); }
  static void write(const eng::Ref<eng::InputField>& f, std::string_view v) {
    if (f) f->setText(std::string(v));
  }
  static bool isHidden(const eng::Ref<eng::InputField>& f) {
    return f && f->contentType == eng::InputField::ContentType::Password;
  }
  static void setHidden(const eng::Ref<eng::InputField>& f, bool hidden);
  static void mark(const eng::Ref<eng::GameObject>& m, bool on) {
    if (m) m->setActive(on);
  }
  // A field check at the end of an edit: blanks are cleared, the mark follows the rule.
  void checkField(const eng::Ref<eng::InputField>& field, const eng::Ref<eng::GameObject>& fieldMark, bool ok);
};
