// The account dialogs on the shipped page templates, in-process under the shared UI root: their
// controls by the paths the code binds, the input checks and marks, the modes, and the flows that
// end without the server (no network, the agree toggle, the confirmation's "Modify").
#include <gtest/gtest.h>

#include "account/AccountDeletionDialog.h"
#include "account/AccountDialog.h"
#include "account/CountryAreCode.h"
#include "account/DialogMask.h"
#include "account/ForgotPasswordDialog.h"
#include "account/LoginDialog.h"
#include "account/LoginNetManager.h"
#include "account/LoginUIManager.h"
#include "account/NetLoadingDialog.h"
#include "account/NoNetWorkDialog.h"
#include "account/RegisterDialog.h"
#include "account/RegisterEmailConfirmDialog.h"
#include "account/RegisterGuideDialog.h"
#include "account/ResetPasswordDialog.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/core/Log.h"
#include "engine/data/SceneLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include <algorithm>
#include "engine/ui/UiSystem.h"
#include "framework/core/SPlayer.h"
#include "framework/ui/SDialogManager.h"
#include "framework/ui/UIManager.h"
#include "game/GameComponents.h"
#include "tests/support/EngineFixture.h"

namespace {

// Gives each test its own UI root with the game's components registered. The tests reach a dialog
// through page() and click through press(), which needs a Button on the object and then runs two
// frames so that the effects of the click can show.
class AccountDialogs : public pgtest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    registerGameComponents();
    eng::UiSystem::install(*engine);
    eng::AnimationSystem::install(*engine);
    SPlayer::instance()->CheckInit();
    uiRoot = eng::Instantiate("Prefab/UIRoot");
    // A fatal failure in SetUp makes the test body be skipped, so the tests can use uiRoot without
    // checking it.
    ASSERT_NE(uiRoot, nullptr);
    frames(1);
  }
  SDialogManager& dialogs() { return SDialogManager::instance(); }
  eng::GameObject* page(const std::string& name) { return uiRoot->find("DialogLayer/" + name); }
  // The ASSERT checks leave only this helper, not the calling test. After a wrong path the test
  // goes on, and the first failure reported is the one to read.
  void press(eng::GameObject* root, const std::string& path) {
    ASSERT_NE(root, nullptr);
    eng::GameObject* g = root->find(path);
    ASSERT_NE(g, nullptr) << path;
    ASSERT_NE(g->getComponent<eng::Button>(), nullptr) << path;
    g->getComponent<eng::Button>()->press();
    frames(2);
  }
  eng::GameObject* uiRoot = nullptr;
};

TEST_F(AccountDialogs, EveryPageBuildsWithTheChildPathsItsDialogBinds) {
  // Capturing starts before the first dialog opens, so an error logged while a page builds or
  // closes shows up in the count at the end.
  eng::LogCapture log;
  struct Case {
    std::function<void()> open;
    const char* page;
    std::vector<const char*> paths;
  };
  // Each row opens one dialog and lists the child paths that must exist on its page. An empty
  // list, as for NetLoadingPage, checks only that the page itself appears.
  const Case cases[] = {
      {[&] { dialogs().OpenDialog<LoginDialog>(); }, "LoginPage",
       {"EmailBtn", "PhoneBtn", "CreateAccount", "ForgetPassword", "LoginBtn", "closeBtn", "content/email/inputEmail",
        "content/email/errorEmail", "content/phone/inputPhone", "content/phone/inputPhone/dropdown",
        "content/password/inputPassword", "content/password/eye", "content/password/errorPassword"}},
      {[&] { dialogs().OpenDialog<RegisterDialog>(); }, "RegisterPage",
       {"EmailBtn", "PhoneBtn", "closeBtn", "SignBtn", "HaveAccount", "AgreeToggle", "AgreeToggle/TOU", "AgreeToggle/PP",
        "PleaseAgreeTips", "content/email/inputEmail", "content/phone/inputPhone/dropdown", "content/password/inputPassword"}},
      {[&] { dialogs().OpenDialog<RegisterEmailConfirmDialog>(std::string("a@b.cd"), std::function<void(bool)>()); },
       "ConfirmPage", {"Confirm", "Modify", "email"}},
      {[&] { dialogs().OpenDialog<RegisterGuideDialog>(); }, "SignUpGuidePage", {"closeBtn", "signUpBtn", "gameName"}},
      {[&] { dialogs().OpenDialog<ForgotPasswordDialog>(); }, "ForgetPasswordPage", {"closeBtn", "ConfirmBtn", "email/inputEmail"}},
      {[&] { dialogs().OpenDialog<ResetPasswordDialog>(std::string("a@b.cd")); }, "ResetPage",
       {"closeBtn", "ConfirmBtn", "code/inputCode", "code/errorCode", "password/inputPassword",
        "passwordConfirm/inputPasswordConfirm"}},
      {[&] { dialogs().OpenDialog<AccountDialog>(); }, "AccountPage",
       {"closeBtn", "noUser/login", "noUser/signUp", "haveLogin/Logout", "haveLogin/Cancel", "TAC", "PP", "CU", "accountText"}},
      {[&] { dialogs().OpenDialog<AccountDeletionDialog>(); }, "DeleteConfirmPage", {"Cancel", "closeBtn", "Delete"}},
      {[&] { dialogs().OpenDialog<NoNetWorkDialog>(); }, "NoNetPage", {"OK", "closeBtn"}},
      {[&] { dialogs().OpenDialog<NetLoadingDialog>(); }, "NetLoadingPage", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.page);
    c.open();
    frames(1);
    eng::GameObject* p = page(c.page);
    // A missing page ends the test, since its children could not be looked up. A missing child is
    // only recorded, so one run reports every wrong path of a page.
    ASSERT_NE(p, nullptr);
    for (const char* path : c.paths) EXPECT_NE(p->find(path), nullptr) << path;
    dialogs().CloseAllDialog();
    // Gives the closed dialog time to go away before the next row opens its own.
    frames(30);
  }
  EXPECT_EQ(log.count(eng::LogLevel::Error), 0);
}

// Gives nullptr alike for a missing page, a missing path and an object without an input field.
eng::InputField* field(eng::GameObject* pageRoot, const std::string& path) {
  eng::GameObject* g = pageRoot ? pageRoot->find(path) : nullptr;
  return g ? g->getComponent<eng::InputField>() : nullptr;
}
// True only when the object and its parents are active. A missing object counts as hidden, so a
// false answer does not prove that the path exists.
bool shown(eng::GameObject* pageRoot, const std::string& path) {
  eng::GameObject* g = pageRoot ? pageRoot->find(path) : nullptr;
  return g && g->activeInHierarchy();
}

TEST_F(AccountDialogs, PhoneLoginWithAnEmptyPhoneMarksPhoneAndEmailAndSendsNothing) {
  dialogs().OpenDialog<LoginDialog>();
  frames(1);
  eng::GameObject* p = page("LoginPage");
  // E-mail and password are valid on purpose: the empty phone number is then the only reason for
  // the login to be refused.
  field(p, "content/email/inputEmail")->setText("valid@example.org");
  field(p, "content/password/inputPassword")->setText("long-enough");
  press(p, "PhoneBtn");
  EXPECT_FALSE(shown(p, "content/email"));
  EXPECT_TRUE(shown(p, "content/phone"));
  press(p, "LoginBtn");
  EXPECT_TRUE(shown(p, "content/phone/errorPhone"));
  // activeSelf is needed here: phone mode hides content/email, so shown() would be false for this
  // mark although it is set.
  EXPECT_TRUE(p->find("content/email/errorEmail")->activeSelf());  // Phone shares the e-mail bit
  EXPECT_FALSE(shown(p, "content/password/errorPassword"));
  // No request under way means the refusal came from the local check.
  EXPECT_FALSE(LoginNetManager::instance()->isRequesting);
}

TEST_F(AccountDialogs, PhoneFieldsOfferTheDiallingCodesInOrder) {
  const auto& list = CountryAreCode::List();
  // Fatal, because the lines below index into the list.
  ASSERT_EQ(list.size(), 212u);
  EXPECT_EQ(list.front(), "1");
  EXPECT_EQ(list[1], "7");
  EXPECT_EQ(list[2], "20");
  EXPECT_EQ(list[list.size() - 2], "1869");
  EXPECT_EQ(list.back(), "1876");
  EXPECT_NE(std::find(list.begin(), list.end(), "918"), list.end());
  EXPECT_NE(std::find(list.begin(), list.end(), "919"), list.end());
  dialogs().OpenDialog<LoginDialog>();
  frames(1);
  auto* dropdown = page("LoginPage")->find("content/phone/inputPhone/dropdown")->getComponent<eng::Dropdown>();
  ASSERT_EQ(dropdown->options.size(), 212u);
  // "27" at index 3 comes right after list[2], which is "20", so the drop-down keeps the order of
  // the list.
  EXPECT_EQ(dropdown->options[3].text, "27");
}

TEST_F(AccountDialogs, RegistrationNeedsTheAgreementAndHidesThePasswordUntilAsked) {
  dialogs().OpenDialog<RegisterDialog>();
  frames(1);
  eng::GameObject* p = page("RegisterPage");
  auto* pwd = field(p, "content/password/inputPassword");
  pwd->setText("hunter22");
  frames(1);
  // The mask has one star per character, eight for "hunter22". displayText is what the player
  // sees, while text() still returns what was typed.
  EXPECT_EQ(pwd->displayText(), "********");
  press(p, "content/password/eye");
  EXPECT_EQ(pwd->displayText(), "hunter22");
  press(p, "content/password/eye");
  EXPECT_EQ(pwd->displayText(), "********");

  field(p, "content/email/inputEmail")->setText("new@example.org");
  EXPECT_FALSE(shown(p, "PleaseAgreeTips"));
  // Both fields are valid by now, so only the missing agreement can hold the sign-up back. The tip
  // takes the place of HaveAccount, and no confirmation opens.
  press(p, "SignBtn");
  EXPECT_TRUE(shown(p, "PleaseAgreeTips"));
  EXPECT_FALSE(shown(p, "HaveAccount"));
  EXPECT_FALSE(dialogs().HasDialog<RegisterEmailConfirmDialog>());
  // Ticking the box is enough to swap the tip back for HaveAccount; SignBtn is not pressed again
  // before the checks.
  p->find("AgreeToggle")->getComponent<eng::Toggle>()->setIsOn(true);
  frames(1);
  EXPECT_FALSE(shown(p, "PleaseAgreeTips"));
  EXPECT_TRUE(shown(p, "HaveAccount"));

  // The confirmation opens over the still-open registration; "Modify" leaves the fields as typed.
  press(p, "SignBtn");
  ASSERT_TRUE(dialogs().HasDialog<RegisterEmailConfirmDialog>());
  eng::GameObject* confirm = page("ConfirmPage");
  EXPECT_EQ(confirm->find("email")->getComponent<eng::Text>()->text, "new@example.org");
  press(confirm, "Modify");
  frames(30);
  EXPECT_FALSE(dialogs().HasDialog<RegisterEmailConfirmDialog>());
  ASSERT_TRUE(dialogs().GetDialog<RegisterDialog>()->isOpen());
  // p is still the page found at the start, because the registration stayed open beneath the
  // confirmation.
  EXPECT_EQ(field(p, "content/email/inputEmail")->text(), "new@example.org");
  EXPECT_FALSE(LoginNetManager::instance()->isRequesting);
}

TEST_F(AccountDialogs, ResetMarksAShortSecureCodeBeforeSending) {
  dialogs().OpenDialog<ResetPasswordDialog>(std::string("a@example.org"));
  frames(1);
  eng::GameObject* p = page("ResetPage");
  // Two of the three fields are wrong: the code has three characters where four are needed, and
  // the repeated password differs in its last letter. Both marks must appear after one press, so
  // the first error may not stop the check of the others.
  field(p, "code/inputCode")->setText("123");
  field(p, "password/inputPassword")->setText("abcdef");
  field(p, "passwordConfirm/inputPasswordConfirm")->setText("abcdeX");
  press(p, "ConfirmBtn");
  EXPECT_TRUE(shown(p, "code/errorCode"));
  EXPECT_FALSE(shown(p, "password/errorPassword"));
  EXPECT_TRUE(shown(p, "passwordConfirm/errorPasswordConfirm"));
  EXPECT_FALSE(LoginNetManager::instance()->isRequesting);
}

TEST_F(AccountDialogs, InputRules) {
  std::string message;
  // The last address begins with a two-byte UTF-8 "ü", so letters outside ASCII are allowed before
  // the @.
  for (const char* good : {"first.last-name@mail.example.com", "a_b@x.io", "\xC3\xBCser@example.org"})
    EXPECT_TRUE(LoginUIManager::VerifyEmail(good, false, message)) << good;
  // In order: a domain without a dot, a one-letter ending, nothing before the @, an empty text and
  // a doubled @.
  for (const char* bad : {"no-dot@example", "one@example.c", "@example.org", "", "two@@example.org"})
    EXPECT_FALSE(LoginUIManager::VerifyEmail(bad, false, message)) << bad;
  // The second argument changes only the message here: the same address with a space is refused
  // both times, but true names the space as the reason.
  EXPECT_FALSE(LoginUIManager::VerifyEmail("a b@example.org", true, message));
  EXPECT_EQ(message, "Invalid email format. No spaces allowed.");
  EXPECT_FALSE(LoginUIManager::VerifyEmail("a b@example.org", false, message));
  EXPECT_EQ(message, "Invalid email address.");
  // These pairs pin the shortest accepted lengths: six characters for a password and four for a
  // secure code.
  EXPECT_FALSE(LoginUIManager::VerifyPassword("12345"));
  EXPECT_TRUE(LoginUIManager::VerifyPassword("123456"));
  EXPECT_FALSE(LoginUIManager::VerifySecureCode("123"));
  EXPECT_TRUE(LoginUIManager::VerifySecureCode("1234"));
  // Two empty passwords are equal as strings but must not count as a match.
  EXPECT_FALSE(LoginUIManager::IsSamePassword("", ""));
  EXPECT_TRUE(LoginUIManager::IsSamePassword("abc", "abc"));
}

TEST_F(AccountDialogs, AccountPageShowsWhoIsLoggedIn) {
  LoginNetManager& m = *LoginNetManager::instance();
  dialogs().OpenDialog<AccountDialog>();
  frames(1);
  eng::GameObject* p = page("AccountPage");
  EXPECT_EQ(p->find("accountText")->getComponent<eng::Text>()->text, "No User");
  EXPECT_TRUE(shown(p, "noUser"));
  EXPECT_FALSE(shown(p, "haveLogin"));

  // Writing the fields directly stands for a finished login, so no server is needed. It does not
  // redraw the page, which is why RefreshState is called by hand.
  m.loginId = "1000001";
  m.account = "ann@example.org";
  m.phono = "4915112345";
  dialogs().GetDialog<AccountDialog>()->RefreshState();
  // With both a phone number and an e-mail address present, the phone number is the one displayed.
  EXPECT_EQ(p->find("accountText")->getComponent<eng::Text>()->text, "4915112345");
  EXPECT_TRUE(shown(p, "haveLogin"));
  // The page keeps the old number until something refreshes it, so the address seen below proves
  // that the closing dialog did.
  m.phono.clear();
  // A dialog closing over the page refreshes it.
  dialogs().OpenDialog<NoNetWorkDialog>();
  frames(1);
  press(page("NoNetPage"), "OK");
  frames(30);
  EXPECT_EQ(p->find("accountText")->getComponent<eng::Text>()->text, "ann@example.org");

  // Cancel in the deletion confirmation sends nothing; logout is local and switches the page.
  press(p, "haveLogin/Cancel");
  press(page("DeleteConfirmPage"), "Cancel");
  frames(30);
  EXPECT_FALSE(m.isRequesting);
  EXPECT_TRUE(m.isLogin());
  // The login is gone once press returns, and the page has switched to its logged-out half while
  // the dialog stays open.
  press(p, "haveLogin/Logout");
  EXPECT_FALSE(m.isLogin());
  EXPECT_TRUE(shown(p, "noUser"));
  EXPECT_TRUE(dialogs().GetDialog<AccountDialog>()->isOpen());
  EXPECT_FALSE(m.SendLogout(nullptr));  // nobody logged in: refused
}

TEST_F(AccountDialogs, TheMaskDimsWhileAnyDialogIsOpen) {
  eng::Instantiate("Prefab/DialogMask");
  frames(1);
  eng::GameObject* mask = uiRoot->find("MaskLayer/DialogMask");
  ASSERT_NE(mask, nullptr);
  EXPECT_FALSE(mask->activeSelf());
  dialogs().OpenDialog<NetLoadingDialog>();
  // No frame runs between opening and this check: the mask has to come on within OpenDialog
  // itself.
  EXPECT_TRUE(mask->activeSelf());
  // The second dialog opens before the first one closes, so there is no moment without a dialog,
  // and closing the first must leave the mask on.
  dialogs().OpenDialog<NoNetWorkDialog>();
  dialogs().CloseDialog<NetLoadingDialog>();
  frames(30);
  EXPECT_TRUE(mask->activeSelf());
  dialogs().CloseDialog<NoNetWorkDialog>();
  frames(30);
  EXPECT_FALSE(mask->activeSelf());
}

TEST_F(AccountDialogs, ThePaymentGateAsksForAnAccountOrALogin) {
  // The gate has three outcomes, tried in turn: nobody known gives the sign-up guide, a remembered
  // user gives the login page, and a present login lets the purchase through.
  EXPECT_FALSE(LoginUIManager::CheckValidBuy());
  EXPECT_TRUE(dialogs().HasDialog<RegisterGuideDialog>());
  dialogs().CloseAllDialog();
  frames(30);
  // A remembered phone number without a login id marks a player who has an account but is logged
  // out.
  LoginUIManager::SetLastUserPhone("4915112345");
  EXPECT_FALSE(LoginUIManager::CheckValidBuy());
  EXPECT_TRUE(dialogs().HasDialog<LoginDialog>());
  EXPECT_FALSE(dialogs().HasDialog<RegisterGuideDialog>());
  LoginNetManager::instance()->loginId = "1000001";
  EXPECT_TRUE(LoginUIManager::CheckValidBuy());
}

}  // namespace
