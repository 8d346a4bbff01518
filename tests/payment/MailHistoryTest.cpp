// The reward history as mail, against the local back-end over TLS: the gate, the rows with their
// dates and read marks, the detail page, the empty and the loading states.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "account/DiamondBalance.h"
#include "account/LoginDialog.h"
#include "account/LoginNetManager.h"
#include "account/LoginUIManager.h"
#include "account/RegisterGuideDialog.h"
#include "engine/data/SceneLoader.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "framework/core/SPlayer.h"
#include "framework/ui/SDialogManager.h"
#include "game/GameComponents.h"
#include "payment/MailDataView.h"
#include "payment/MailDialog.h"
#include "payment/OpenMail.h"
#include "tests/backend/BackendFixture.h"

namespace {

// Creation times are texts of milliseconds since 1970. The part below a second is dropped:
// 1767312245999 is one day, 4 minutes and 5 seconds after the first case, and its 999 ms do not
// show. Empty, signed or exponent forms give the dashed placeholder instead of a date.
TEST(MailText, RowDatesAreUtcAndTheDetailSaysWhatCame) {
  struct Time {
    const char* createTime;
    const char* shown;
  } times[] = {{"1767225600000", "2026/01/01 00:00:00"},
               {"1767312245999", "2026/01/02 00:04:05"},
               {"0", "1970/01/01 00:00:00"},
               {"", "----/--/-- --:--:--"},
               {"17e11", "----/--/-- --:--:--"},
               {"-5", "----/--/-- --:--:--"}};
  for (const Time& t : times) EXPECT_EQ(MailDialog::RowTime(t.createTime), t.shown) << t.createTime;

  // No currency is set on this reward, and the text still has to say USD.
  PayNetReward diamonds;
  diamonds.amount = 5;
  diamonds.itemType = 1;
  diamonds.itemCount = 3000;
  EXPECT_EQ(MailDataView::Content(diamonds),
            "Your 5USD recharge contains 3000 diamonds, which have been successfully sent to your corresponding game "
            "account. Please check it in time.Have a great gaming experience!");
  PayNetReward medals;
  // The float nearest 4.99 lies slightly below it, so the text has to be rounded to come out as
  // 4.99 and not as a long run of digits.
  medals.amount = 4.99f;
  medals.itemCount = 15;
  // The name given in customize is the word the text uses for the item.
  medals.customize = "medals";
  medals.currency = "RUB";
  // The first 39 characters end just before the s of medals, which is enough to cover amount,
  // currency, count and item name.
  EXPECT_EQ(MailDataView::Content(medals).substr(0, 39), "Your 4.99RUB recharge contains 15 medal") << "the currency it was paid in";
}

// Runs the mail dialogs in a real UI tree against the local back-end. Accounts and orders are
// written straight into the server's stores, so a test controls what the history returns without
// going through login or payment pages.
class MailHistoryTest : public backendtest::BackendTest {
 protected:
  void SetUp() override {
    BackendTest::SetUp();
    // The components must be registered before the prefab is instantiated, since the loader builds
    // them by their registered type. UIRoot in turn has to exist before a dialog opens, because
    // page() looks for the dialogs under its DialogLayer.
    registerGameComponents();
    eng::UiSystem::install(*engine);
    SPlayer::instance()->CheckInit();
    ASSERT_NE(eng::Instantiate("Prefab/UIRoot"), nullptr);
    opener = engine->createObject("MailBtn")->addComponent<OpenMail>();
    frames(1);
  }
  // Makes the account the current player without a login request. It sets both the last used
  // account and the login id, which is the back-end's account id as text, so that the history asks
  // for this account's orders.
  std::int64_t logIn(const std::string& email) {
    const auto id = server.store().createAccount(email, "", "secret-pass");
    EXPECT_TRUE(id);
    LoginUIManager::SetLastUserAccount(email);
    LoginNetManager::instance()->loginId = std::to_string(*id);
    return *id;
  }
  // Creates an order and marks it paid at once, which puts it into the account's history. The
  // returned order carries the id that the read mark is stored under.
  backend::PaymentStore::Order paid(std::int64_t account, int type, int count, double amount) {
    auto order = server.payments().createOrder(account, 0, type, count, amount, "USD");
    EXPECT_TRUE(server.payments().markPaid(order.orderId));
    return order;
  }
  eng::GameObject* page(const std::string& name) { return engine->find("UIRoot/DialogLayer/" + name); }
  // Opens the history and waits for the back-end's answer.
  eng::GameObject* openHistory() {
    // Captured from before the press, so that the failure message can show what was logged while
    // the page did not open.
    eng::LogCapture log;
    opener->Open();
    frames(1);
    eng::GameObject* p = page("HistoryPage");
    if (!p) {
      std::string lines;
      for (const auto& l : log.lines()) lines += l.message + "\n";
      ADD_FAILURE() << "the history page did not open\n" << lines;
      return nullptr;
    }
    // The page hides its load node when the answer has been handled, so that node is the signal to
    // wait for. A reply that fails leaves it showing and this wait runs out.
    const bool answered = pumpUntil([&] { return !p->find("load")->activeSelf(); }, 15);
    if (!answered) ADD_FAILURE() << "no answer from the back-end";
    // Null stands for both failures, a page that did not open and an answer that did not come, so
    // callers check the result before using it.
    return answered ? p : nullptr;
  }
  std::vector<eng::GameObject*> rows(eng::GameObject* p) {
    std::vector<eng::GameObject*> out;
    for (const auto& c : p->find("list/Content")->children()) out.push_back(c.get());
    return out;
  }
  static std::string text(eng::GameObject* g, const char* path) { return g->find(path)->getComponent<eng::Text>()->text; }
  void closeHistory() {
    // The frames after the press let the dialog leave the tree; after them page() finds nothing
    // under that name.
    page("HistoryPage")->find("bg/back")->getComponent<eng::Button>()->press();
    frames(3);
  }

  OpenMail* opener = nullptr;
};

TEST_F(MailHistoryTest, RowsInTheBackEndsOrderMarkedReadOnceOpenedAcrossOpenings) {
  const auto account = logIn("reader@example.org");
  const auto first = paid(account, 1, 3000, 5);
  const auto second = paid(account, 2, 15, 15);
  eng::GameObject* p = openHistory();
  ASSERT_NE(p, nullptr);
  EXPECT_TRUE(p->find("list")->activeSelf());
  EXPECT_FALSE(p->find("empty")->activeSelf());
  auto list = rows(p);
  ASSERT_EQ(list.size(), 2u);
  // The expected order is read from the back-end itself, so the test does not depend on which of
  // two orders made in quick succession counts as newer.
  const auto shown = server.payments().history(account);  // newest first, as the back-end sends them
  for (std::size_t i = 0; i < list.size(); ++i) {
    EXPECT_EQ(text(list[i], "time"), MailDialog::RowTime(std::to_string(shown[i].createTime))) << i;
    EXPECT_TRUE(list[i]->find("noOpen")->activeSelf()) << i;
    EXPECT_FALSE(list[i]->find("open")->activeSelf()) << i;
  }
  // The y axis points up, so the lower row has the smaller y.
  EXPECT_LT(list[1]->transform.rect.anchoredPosition.y, list[0]->transform.rect.anchoredPosition.y) << "one under the other";

  // Opening the diamond row: marked at once, and the detail tells what came.
  const std::size_t diamondRow = shown[0].orderId == first.orderId ? 0 : 1;
  list[diamondRow]->getComponent<eng::Button>()->press();
  frames(2);
  EXPECT_TRUE(list[diamondRow]->find("open")->activeSelf());
  // The mark is kept per order id in the preferences, where a missing key reads as 0. That is how
  // it outlasts the page and shows again at the next opening.
  EXPECT_EQ(eng::Prefs::GetInt("mail_" + first.orderId), 1);
  EXPECT_EQ(eng::Prefs::GetInt("mail_" + second.orderId), 0);
  ASSERT_NE(page("HistoryDetailPage"), nullptr);
  // Item type and currency stay at their defaults here, and the text must still equal that of the
  // paid diamond order.
  EXPECT_EQ(text(page("HistoryDetailPage"), "kuang/contentText"), MailDataView::Content([&] {
              PayNetReward r;
              r.amount = 5;
              r.itemCount = 3000;
              return r;
            }()));
  page("HistoryDetailPage")->find("BackBtn")->getComponent<eng::Button>()->press();
  frames(3);
  EXPECT_EQ(page("HistoryDetailPage"), nullptr);
  closeHistory();
  EXPECT_EQ(page("HistoryPage"), nullptr);

  // A fresh page at the next opening: the read row shows it, the other does not.
  p = openHistory();
  ASSERT_NE(p, nullptr);
  // The rows are fetched again because the earlier pointers belong to the page that was closed.
  list = rows(p);
  ASSERT_EQ(list.size(), 2u);
  EXPECT_TRUE(list[diamondRow]->find("open")->activeSelf());
  EXPECT_FALSE(list[diamondRow]->find("noOpen")->activeSelf());
  // With two rows, 1 - diamondRow is the index of the other one.
  EXPECT_TRUE(list[1 - diamondRow]->find("noOpen")->activeSelf());
}

// Takes one player through three outcomes: the register dialog in place of the history, an empty
// history, and a server error. The order matters, since the first part needs a state in which
// nobody has logged in yet.
TEST_F(MailHistoryTest, NoRewardsShowTheEmptyIconAFailedReplyKeepsLoadingAndLoggedOutOpensTheGate) {
  opener->Open();
  frames(1);
  EXPECT_EQ(page("HistoryPage"), nullptr);
  EXPECT_TRUE(SDialogManager::instance().HasDialog<RegisterGuideDialog>()) << "nobody ever logged in";

  logIn("nobody-paid@example.org");
  eng::GameObject* p = openHistory();
  ASSERT_NE(p, nullptr);
  EXPECT_TRUE(p->find("empty")->activeSelf());
  EXPECT_FALSE(p->find("list")->activeSelf());
  closeHistory();

  // Set after the empty history has been answered and closed, so that it affects just the request
  // below. openHistory() cannot be used for that one, because it reports a load node that stays
  // visible as a failure.
  server.switches.http500 = true;
  eng::LogCapture log;
  opener->Open();
  frames(1);
  p = page("HistoryPage");
  ASSERT_NE(p, nullptr);
  ASSERT_TRUE(pumpUntil([&] { return log.contains("list_history, code:500"); }, 15));
  // The log line may come before the page has reacted, so a few more frames run before checking
  // that nothing on it changed.
  frames(5);
  EXPECT_TRUE(p->find("load")->activeSelf());
  EXPECT_FALSE(p->find("list")->activeSelf());
  EXPECT_FALSE(p->find("empty")->activeSelf());
}

}  // namespace
