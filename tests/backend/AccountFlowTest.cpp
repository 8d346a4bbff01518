// The account flows end to end: the shipped dialogs, driven in-process by taps and typed text,
// against the local back-end over TLS through the engine's HTTP client. Register and confirm,
// log out, log in by phone, reset a forgotten password, the silent login of the next start, and
// the deletion that wipes the device; the log and the store never hold the password or the keys.
#include <gtest/gtest.h>

#include <fstream>

#include "account/AccountDialog.h"
#include "account/AccountKeys.h"
#include "account/DiamondBalance.h"
#include "account/LoginDialog.h"
#include "account/LoginNetManager.h"
#include "account/LoginUIManager.h"
#include "account/RegisterDialog.h"
#include "account/SGameDataManager.h"
#include "economy/GameWallet.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/data/SceneLoader.h"
#include "engine/store/CredentialStore.h"
#include "engine/store/Prefs.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiSystem.h"
#include "framework/core/SPlayer.h"
#include "framework/shell/UserLoginObj.h"
#include "framework/ui/SDialogManager.h"
#include "game/GameComponents.h"
#include "tests/backend/BackendFixture.h"
#include "game/SdkBinding.h"

namespace {

// Real seconds a step may take: generous, since a loaded machine under the sanitizers is slow and
// a step that works returns at once.
constexpr double kWait = 40;
constexpr const char* kPassword = "Tulip-Meadow-42";
constexpr const char* kNewPassword = "Orchid-River-77";

class AccountFlow : public backendtest::BackendTest {
 protected:
  void SetUp() override {
    BackendTest::SetUp();
    ASSERT_TRUE(eng::Prefs::open(store.path()));
    registerGameComponents();
    eng::UiSystem::install(*engine);
    eng::AnimationSystem::install(*engine);
    SPlayer::instance()->CheckInit();
    ASSERT_NE(eng::Instantiate("Prefab/UIRoot"), nullptr);
    frames(1);
  }
  eng::GameObject* page(const std::string& name) {
    return engine->find("UIRoot/DialogLayer/" + name);
  }
  // Taps the button at the page's path, then lets the frame run.
  void tap(const std::string& pageName, const std::string& path) {
    eng::GameObject* p = page(pageName);
    ASSERT_NE(p, nullptr) << pageName;
    eng::GameObject* g = p->find(path);
    ASSERT_NE(g, nullptr) << pageName << "/" << path;
    g->getComponent<eng::Button>()->press();
    frames(2);
  }
  void type(const std::string& pageName, const std::string& path, const std::string& text) {
    eng::GameObject* g = page(pageName) ? page(pageName)->find(path) : nullptr;
    ASSERT_NE(g, nullptr) << pageName << "/" << path;
    auto* field = g->getComponent<eng::InputField>();
    field->activateInputField();
    field->setText(text);
    field->deactivateInputField();
  }
  void pickDialCode(const std::string& pageName, const std::string& code) {
    auto* d = page(pageName)->find("content/phone/inputPhone/dropdown")->getComponent<eng::Dropdown>();
    for (std::size_t i = 0; i < d->options.size(); ++i)
      if (d->options[i].text == code) d->setValue(static_cast<int>(i));
  }
  bool waitIdle() {
    return pumpUntil([] { return !LoginNetManager::instance()->isRequesting; }, kWait);
  }
  LoginNetManager& manager() { return *LoginNetManager::instance(); }
  bool open(const std::string& pageName) { return page(pageName) != nullptr && !page(pageName)->destroyRequested(); }

  pgtest::TempDir store;
};

TEST_F(AccountFlow, RegisterLogOutLogInByPhoneResetAndDeleteThroughTheDialogs) {
  eng::LogCapture log;
  SDialogManager::instance().OpenDialog<AccountDialog>();
  frames(1);
  tap("AccountPage", "noUser/signUp");
  ASSERT_TRUE(open("RegisterPage"));
  type("RegisterPage", "content/email/inputEmail", "gala.player@example.org");
  type("RegisterPage", "content/password/inputPassword", kPassword);
  tap("RegisterPage", "PhoneBtn");
  pickDialCode("RegisterPage", "49");
  type("RegisterPage", "content/phone/inputPhone", "15112345");
  page("RegisterPage")->find("AgreeToggle")->getComponent<eng::Toggle>()->setIsOn(true);
  tap("RegisterPage", "SignBtn");
  ASSERT_TRUE(open("ConfirmPage"));
  tap("ConfirmPage", "Confirm");
  // Registration, then the automatic login, then the balance load.
  ASSERT_TRUE(pumpUntil([&] { return manager().isLogin(); }, kWait));
  ASSERT_TRUE(pumpUntil([] { return DiamondBalance::loaded(); }, kWait));
  frames(30);
  EXPECT_FALSE(SDialogManager::instance().HasDialog<LoginDialog>());
  EXPECT_EQ(LoginUIManager::GetLastUserAccount(), "gala.player@example.org");
  EXPECT_EQ(LoginUIManager::GetLastUserPhone(), "4915112345");
  EXPECT_EQ(eng::CredentialStore::get("user_last_password"), kPassword);
  const std::string id = *manager().loginId;
  server.store().setGems(std::stoll(id), 700);
  // The password lives in the credential store only, never among the stored settings.
  eng::Prefs::Save();
  {
    eng::SettingsStore saved;
    ASSERT_TRUE(saved.open(store.path() / "settings.db"));
    for (const std::string& key : saved.keys()) {
      EXPECT_EQ(key.find(kPassword), std::string::npos) << key;
      EXPECT_EQ(saved.getString(key, "").find(kPassword), std::string::npos) << key;
    }
  }

  // Log out on the account page: local, the page switches to the logged-out group.
  SDialogManager::instance().OpenDialog<AccountDialog>();
  frames(1);
  tap("AccountPage", "haveLogin/Logout");
  EXPECT_FALSE(manager().isLogin());
  EXPECT_EQ(LoginUIManager::GetLastUserAccount(), "");
  EXPECT_EQ(GameWallet::totalDiamonds(), 0);

  // Log in with the phone; the balance follows the account.
  tap("AccountPage", "noUser/login");
  ASSERT_TRUE(open("LoginPage"));
  tap("LoginPage", "PhoneBtn");
  pickDialCode("LoginPage", "49");
  type("LoginPage", "content/phone/inputPhone", "15112345");
  type("LoginPage", "content/password/inputPassword", "wrong-password");
  tap("LoginPage", "LoginBtn");
  ASSERT_TRUE(waitIdle());
  frames(40);  // past the login button's half-second click gate
  EXPECT_FALSE(manager().isLogin());
  EXPECT_TRUE(page("LoginPage")->find("content/password/errorPassword")->activeSelf());  // the server's message marks
  EXPECT_EQ(LoginUIManager::GetLastUserPwd(), "");  // a refused login stores nothing
  type("LoginPage", "content/password/inputPassword", kPassword);
  tap("LoginPage", "LoginBtn");
  ASSERT_TRUE(pumpUntil([&] { return manager().isLogin(); }, kWait));
  ASSERT_TRUE(pumpUntil([] { return GameWallet::totalDiamonds() == 700; }, kWait));
  EXPECT_EQ(manager().phono, "4915112345");
  EXPECT_EQ(*manager().loginId, id);
  // The logout moved the next slot on; the account keeps the slot it got first.
  EXPECT_EQ(eng::Prefs::GetInt("user_index"), 2);
  EXPECT_EQ(eng::Prefs::GetInt(id), 1);
  EXPECT_EQ(eng::Prefs::GetInt("cur_login_index"), 1);

  // Forgotten password: the code comes from the back-end's log.
  ASSERT_TRUE(manager().SendLogout(nullptr));
  SDialogManager::instance().OpenDialog<LoginDialog>();
  frames(1);
  tap("LoginPage", "ForgetPassword");
  ASSERT_TRUE(open("ForgetPasswordPage"));
  type("ForgetPasswordPage", "email/inputEmail", "gala.player@example.org");
  tap("ForgetPasswordPage", "ConfirmBtn");
  ASSERT_TRUE(pumpUntil([&] { return open("ResetPage"); }, kWait));
  type("ResetPage", "code/inputCode", lastSecureCode());
  type("ResetPage", "password/inputPassword", kNewPassword);
  type("ResetPage", "passwordConfirm/inputPasswordConfirm", kNewPassword);
  tap("ResetPage", "ConfirmBtn");
  ASSERT_TRUE(pumpUntil([&] { return manager().isLogin(); }, kWait));
  EXPECT_EQ(LoginUIManager::GetLastUserPwd(), kNewPassword);
  ASSERT_TRUE(pumpUntil([] { return GameWallet::totalDiamonds() == 700; }, kWait));

  // The next start logs the last account in silently through the start-up component, and the
  // balance is the back-end's again (another device spent some meanwhile).
  manager().loginId.reset();
  server.store().setGems(std::stoll(id), 650);
  auto root = std::make_unique<eng::GameObject>("UserLoginObj");
  auto* startup = root->addComponent<UserLoginObj>();
  startup->gameConfig.apiHost = server.url();
  startup->gameConfig.productId = 1201;
  engine->adopt(std::move(root), nullptr);
  ASSERT_TRUE(pumpUntil([&] { return manager().isLogin(); }, kWait));
  ASSERT_TRUE(pumpUntil([] { return GameWallet::totalDiamonds() == 650; }, kWait));

  // Deletion: the back-end forgets the account, the device forgets everything, the app quits.
  SDialogManager::instance().OpenDialog<AccountDialog>();
  frames(1);
  tap("AccountPage", "haveLogin/Cancel");
  tap("DeleteConfirmPage", "Delete");
  ASSERT_TRUE(pumpUntil([&] { return engine->quitRequested(); }, kWait));
  EXPECT_FALSE(server.store().exists(std::stoll(id)));
  EXPECT_FALSE(eng::CredentialStore::get("user_last_password").has_value());
  eng::SettingsStore onDisk;
  ASSERT_TRUE(onDisk.open(store.path() / "settings.db"));
  EXPECT_TRUE(onDisk.keys().empty());

  AccountKeys keys;
  std::string error;
  ASSERT_TRUE(AccountKeys::Load(pgtest::sourceDir() / "config/account_keys.json", keys, error));
  for (const auto& line : log.lines())
    for (const std::string& secret : {std::string(kPassword), std::string(kNewPassword), keys.KAVEL_AES_KEY,
                                      keys.KAVEL_AES_INITVECTOR, keys.SIGN_KEY, std::string("gala.player@example.org"),
                                      std::string("15112345")})
      EXPECT_EQ(line.message.find(secret), std::string::npos) << line.message;
}

TEST_F(AccountFlow, TheBackEndDownAtStartLeavesTheGameOfflineWithOneLinePerAttempt) {
  LoginUIManager::SetLastUserAccount("someone@example.org");
  LoginUIManager::SetLastUserPwd("stored-password");
  server.stop();
  eng::LogCapture log;
  std::optional<bool> outcome;
  GameWallet::totalDiamonds(55);
  manager().QuiteLoginLastUser([&](bool ok) { outcome = ok; });
  ASSERT_TRUE(pumpUntil([&] { return outcome.has_value(); }, kWait));
  EXPECT_FALSE(*outcome);
  EXPECT_EQ(GameWallet::totalDiamonds(), 55) << "the player's own diamonds stay";
  EXPECT_EQ(log.count(eng::LogLevel::Warning) + log.count(eng::LogLevel::Error), 1);
  // A failed login keeps the stored login for the next start.
  EXPECT_EQ(LoginUIManager::GetLastUserPwd(), "stored-password");
}

TEST_F(AccountFlow, AnHttpApiHostIsRefusedAtStartWithOneLineAndNoRequest) {
  LoginUIManager::SetLastUserAccount("someone@example.org");
  LoginUIManager::SetLastUserPwd("stored-password");
  GameConfig::apiHostOverride = "http://127.0.0.1:" + std::to_string(server.port());
  pgtest::TempDir configDir;
  std::ofstream(configDir.path() / "game.json") << R"({"productId": 1201, "h5TssUrl": "api.plumegala.test"})";
  const GameConfig config = GameConfig::Load(configDir.path() / "game.json");
  GameConfig::apiHostOverride.clear();
  EXPECT_EQ(config.H5TssUrl(), "http://127.0.0.1:" + std::to_string(server.port()));

  eng::LogCapture log;
  SdkBinding::Install();  // as the game's set-up does: the SDK answers with the start-up's settings
  auto root = std::make_unique<eng::GameObject>("UserLoginObj");
  root->addComponent<UserLoginObj>()->gameConfig = config;
  engine->adopt(std::move(root), nullptr);
  frames(60);
  EXPECT_EQ(log.countContaining("refused: it must be an https address"), 1);
  EXPECT_EQ(log.count(eng::LogLevel::Error) + log.count(eng::LogLevel::Warning), 1);
  EXPECT_FALSE(manager().isRequesting);
  std::lock_guard lock(mutex);
  EXPECT_EQ(serverLog.size(), 1u) << "only the listening line";
}

}  // namespace
