// The player object and the singleton base: one-time start-up in order, the frame step only after
// it, registrations that call at once, the time source, resume and quit, and the web-time routine.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Platform.h"
#include "engine/input/Screen.h"
#include "engine/store/Prefs.h"
#include "framework/core/SDataManager.h"
#include "framework/core/SDateManager.h"
#include "framework/core/SPlayer.h"
#include "tests/support/EngineFixture.h"

namespace {

class SPlayerTest : public pgtest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Both hooks read the fixture's members when they are called, so a test can make network time
    // known halfway through.
    SPlayer::hooks().hadInitNtpTime = [this] { return ntpKnown; };
    SPlayer::hooks().currentNtpTime = [this] { return ntpMillis; };
  }
  bool ntpKnown = false;
  // The 999 ms tail tells cutting off from rounding: the clock must show 1767225600, where
  // rounding would give one second more.
  std::int64_t ntpMillis = 1'767'225'600'999;  // 2026-01-01 00:00:00.999 UTC
};

TEST_F(SPlayerTest, CheckInitRunsItsStepsOnceAndInOrder) {
  // The platform has to be chosen before CheckInit, which decides from it whether to drop stack
  // traces. On Android, Info loses its trace and Error keeps it.
  eng::Platform::set(eng::Platform::Android);
  eng::Log::setStackTrace(eng::LogLevel::Info, eng::StackTrace::Full);
  eng::Log::setStackTrace(eng::LogLevel::Error, eng::StackTrace::Full);
  std::vector<std::string> seen;
  // The checks inside the hook run in the middle of CheckInit, the only moment when the state
  // between its steps can be seen.
  SPlayer::hooks().sdkGameInit = [&] {
    // The SDK starts first: nothing else of the start-up has happened yet.
    seen.push_back("sdk");
    EXPECT_EQ(eng::Log::stackTrace(eng::LogLevel::Info), eng::StackTrace::Full);
    EXPECT_FALSE(SDataManager::instance().isInit());
    EXPECT_FALSE(SDateManager::instance().isInit());
  };
  SPlayer* player = SPlayer::instance();
  player->CheckInit();
  // The second call must do nothing; if the steps ran again, "sdk" would appear twice in the list.
  player->CheckInit();
  EXPECT_EQ(seen, std::vector<std::string>{"sdk"});
  EXPECT_TRUE(player->isInit());
  EXPECT_EQ(eng::Log::stackTrace(eng::LogLevel::Info), eng::StackTrace::None);
  EXPECT_EQ(eng::Log::stackTrace(eng::LogLevel::Error), eng::StackTrace::Full);  // left as it was
  EXPECT_EQ(eng::Screen::sleepTimeout(), eng::SleepTimeout::NeverSleep);
  EXPECT_EQ(eng::Screen::targetFrameRate(), 60);
  EXPECT_TRUE(SDataManager::instance().isInit());
  EXPECT_TRUE(SDateManager::instance().isInit());
  // The first time request goes out on the clock's first second tick, answered by the player.
  EXPECT_EQ(SDateManager::instance().requestCount(), 0);
  // Two half-second frames make one second tick, so exactly one request is sent.
  frames(2, 0.5f);
  EXPECT_EQ(SDateManager::instance().requestCount(), 1);
}

TEST_F(SPlayerTest, DesktopKeepsStackTraces) {
  eng::Log::setStackTrace(eng::LogLevel::Info, eng::StackTrace::Full);
  SPlayer::instance()->CheckInit();
  EXPECT_EQ(eng::Log::stackTrace(eng::LogLevel::Info), eng::StackTrace::Full);
}

TEST_F(SPlayerTest, IPhoneLogsExceptionsAgainAsErrors) {
  eng::Platform::set(eng::Platform::IPhone);
  SPlayer::instance()->CheckInit();
  // Capturing starts after CheckInit, so the single error counted is the repeat of the exception
  // and not a start-up message.
  eng::LogCapture log;
  eng::Log::exception("boom");
  ASSERT_EQ(log.count(eng::LogLevel::Error), 1);
  for (const auto& line : log.lines())
    if (line.level == eng::LogLevel::Error) {
      // rfind with position 0 can match only at the beginning, so this is a prefix test; whatever
      // follows the first line is left open.
      EXPECT_EQ(line.message.rfind("VeloException->boom\n", 0), 0u);
    }
}

TEST_F(SPlayerTest, FrameStepDoesNothingBeforeCheckInit) {
  // The player object exists from here on, so the frames below do reach it and are held back only
  // by the missing CheckInit.
  SPlayer* player = SPlayer::instance();
  int fired = 0;
  SPlayer::timer().SetTimer(0.1f, [&] { ++fired; });
  SDataManager::NeedFlushData();
  // Five seconds pass, far more than the 0.1 s timer needs, and neither the timer, the clock nor
  // the flush moves.
  frames(10, 0.5f);
  EXPECT_EQ(fired, 0);
  EXPECT_EQ(SDateManager::instance().requestCount(), 0);
  EXPECT_TRUE(SDataManager::needFlushData());

  player->CheckInit();
  // One frame after start-up is enough for both: 0.5 s exceeds the timer's 0.1 s, and the flush
  // flag set earlier was kept and is now served.
  frames(1, 0.5f);
  EXPECT_EQ(fired, 1);
  EXPECT_FALSE(SDataManager::needFlushData());
}

TEST_F(SPlayerTest, TimerRunsOnUnscaledTime) {
  SPlayer::instance()->CheckInit();
  // With a scale of 0, scaled time stands still, so a timer running on it would never fire. Four
  // frames of 0.25 s make exactly one unscaled second.
  eng::Time::setTimeScale(0);
  int fired = 0;
  SPlayer::timer().SetTimer(1.0f, [&] { ++fired; });
  frames(4, 0.25f);
  EXPECT_EQ(fired, 1);
}

TEST_F(SPlayerTest, RegistrationsCallAtOnceWhenTheStateIsReached) {
  bool iapReady = false, shopReady = false;
  SPlayer::hooks().iapInitialised = [&] { return iapReady; };
  SPlayer::hooks().shopConfigInit = [&] { return shopReady; };
  using Register = void (SPlayer::Listener::*)(const void*, SPlayer::Listener::Action);
  // Pointers to the three registration methods let one loop put each of them through the same
  // sequence.
  struct Case {
    const char* name;
    Register reg;
    SPlayer::EventType event;
    std::function<void()> reach;  // reaches the state and raises its event
  };
  const Case cases[] = {
      {"game init", &SPlayer::Listener::OnGameInitFinish, SPlayer::EventType::OnGameInitFinish,
       [] { SPlayer::instance()->OnGameInitFinish(); }},
      {"store ready", &SPlayer::Listener::OnIAPInitFinish, SPlayer::EventType::OnIAPInitFinish,
       [&] {
         iapReady = true;
         SPlayer::listener().EmitEvent(SPlayer::EventType::OnIAPInitFinish);
       }},
      {"shop config", &SPlayer::Listener::OnGetShopConfigFinish, SPlayer::EventType::OnGetShopConfigFinish,
       [&] {
         shopReady = true;
         SPlayer::listener().EmitEvent(SPlayer::EventType::OnGetShopConfigFinish);
       }},
  };
  for (const Case& c : cases) {
    int early = 0, late = 0;
    // These serve only as two distinct addresses to register under, so the early listener can be
    // removed by itself.
    int ownerEarly = 0, ownerLate = 0;
    (SPlayer::listener().*c.reg)(&ownerEarly, [&] { ++early; });
    EXPECT_EQ(early, 0) << c.name;  // stored, waiting
    c.reach();  // the state is reached and its event raised
    EXPECT_EQ(early, 1) << c.name;
    (SPlayer::listener().*c.reg)(&ownerLate, [&] { ++late; });
    EXPECT_EQ(late, 1) << c.name;  // ran at once
    SPlayer::listener().EmitEvent(c.event);
    EXPECT_EQ(late, 1) << c.name;   // and was not stored
    EXPECT_EQ(early, 2) << c.name;  // the stored one stays registered
    // Removal works by owner. It also has to happen within this pass, since the stored lambda
    // refers to the local counter early. The late owner needs no removal because its action was
    // never stored.
    SPlayer::RemoveAllListener(&ownerEarly);
    SPlayer::listener().EmitEvent(c.event);
    EXPECT_EQ(early, 2) << c.name;
  }
}

TEST_F(SPlayerTest, InstanceIsPersistentAndRecreatedAfterDestroy) {
  SPlayer* first = SPlayer::instance();
  EXPECT_EQ(SPlayer::instance(), first);
  EXPECT_EQ(first->gameObject()->name, "SPlayer");
  EXPECT_EQ(first->gameObject()->scene(), &engine->persistentScene());

  eng::Destroy(first->gameObject());
  frames(1);
  SPlayer* second = SPlayer::instance();
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->gameObject()->name, "SPlayer");
  // The replacement starts from scratch, so CheckInit has to be called again before its frame step
  // does anything.
  EXPECT_FALSE(second->isInit());

  // One that a scene makes by itself does not become the instance.
  eng::GameObject* own = eng::CreateObject("Mine");
  SPlayer* mine = own->addComponent<SPlayer>();
  EXPECT_NE(SPlayer::instance(), mine);
}

TEST_F(SPlayerTest, ClockGetsTheSdkTimeInWholeSecondsOrZero) {
  SPlayer::instance()->CheckInit();
  frames(2, 0.5f);  // first request: no network time yet
  EXPECT_EQ(SDateManager::instance().curTime(), 0);
  EXPECT_EQ(SDateManager::instance().requestCount(), 1);

  ntpKnown = true;
  // After one request the interval is 1 s, so the second goes out here. It makes the count 2, and
  // the accepted answer adds 10, giving 12.
  frames(2, 0.5f);  // second request, one second later
  EXPECT_EQ(SDateManager::instance().curTime(), 1'767'225'600);
  EXPECT_EQ(SDateManager::instance().requestCount(), 12);
}

TEST_F(SPlayerTest, WithoutNetworkTimeRequestsGetNoAnswer) {
  ntpKnown = true;
  // The SDK time is known here, so it is this switch alone that keeps the requests unanswered. It
  // is set before start-up, ahead of the first request.
  SPlayer::useNetworkTime = false;
  SPlayer::instance()->CheckInit();
  // Five seconds cover the unanswered requests at seconds 1, 2 and 4, hence at least three.
  frames(10, 0.5f);
  EXPECT_EQ(SDateManager::instance().curTime(), 0);
  EXPECT_GE(SDateManager::instance().requestCount(), 3);
}

TEST_F(SPlayerTest, ResumeForcesPendingSavesAndAsksForTheTimeAtOnce) {
  SPlayer::instance()->CheckInit();
  auto* option = SDataManager::AddOption<int>("opt");
  option->data = 3;
  option->SetDirty();
  engine->pause(true);
  EXPECT_EQ(SDateManager::instance().requestCount(), 0);  // pausing does nothing
  engine->pause(false);
  // No second has ticked yet, so this request comes from the resume itself. Network time is still
  // unknown, which leaves the count at 1.
  EXPECT_EQ(SDateManager::instance().requestCount(), 1);  // asked at once
  EXPECT_FALSE(eng::Prefs::HasKey("opt"));
  frames(1, 0.01f);
  EXPECT_TRUE(eng::Prefs::HasKey("opt"));  // due on the next frame, not after 10 s
}

TEST_F(SPlayerTest, ResumeWithKnownTimeStartsAgainFromTheSdk) {
  ntpKnown = true;
  SPlayer::instance()->CheckInit();
  frames(2, 0.5f);
  ASSERT_NE(SDateManager::instance().curTime(), 0);
  engine->pause(true);
  engine->pause(false);
  // Without the restart from 0, the earlier count of 11 would have grown to 22.
  EXPECT_EQ(SDateManager::instance().requestCount(), 11);  // 0, one request, then +10 on the answer
  EXPECT_TRUE(SDateManager::requestTimeOk());
}

TEST_F(SPlayerTest, QuitSavesEveryDirtyOption) {
  SPlayer::instance()->CheckInit();
  auto* option = SDataManager::AddOption<int>("opt");
  option->data = 7;
  option->SetDirty();
  // No frame runs after this, so the save has to happen during the quit itself.
  engine->quit();
  EXPECT_TRUE(eng::Prefs::HasKey("opt"));
}

}  // namespace

// --- the web-time routine, against small local HTTP servers ---------------------------------------

namespace {

// Answers every request on 127.0.0.1 with a fixed reply until destroyed.
class TinyHttpServer {
 public:
  explicit TinyHttpServer(std::string reply) : reply_(std::move(reply)) {
    fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    int one = 1;
    ::setsockopt(fd_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    // The port stays 0, which lets the system pick a free one; getsockname then reads it back for
    // url(). Listening begins before the constructor returns, so the address can be used at once.
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    socklen_t len = sizeof addr;
    ::getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
    port_ = ntohs(addr.sin_port);
    ::listen(fd_, 8);
    // One thread serves one connection at a time and blocks in accept between them. It ends when
    // accept fails or when stop_ is set.
    thread_ = std::thread([this] {
      while (true) {
        int c = ::accept(fd_, nullptr, nullptr);
        if (c < 0 || stop_) {
          if (c >= 0) ::close(c);
          return;
        }
        char buf[4096];
        // The request is read but its content does not matter. Closing a socket with unread data
        // can reset the connection and lose the reply on its way.
        [[maybe_unused]] auto n = ::recv(c, buf, sizeof buf, 0);
        // MSG_NOSIGNAL turns a client that has already gone into an error result; otherwise
        // SIGPIPE would end the whole test process.
        [[maybe_unused]] auto w = ::send(c, reply_.data(), reply_.size(), MSG_NOSIGNAL);
        ++hits;
        ::close(c);
      }
    });
  }
  ~TinyHttpServer() {
    // The flag is set before shutdown wakes the blocked accept, so the thread finds it and
    // returns. The join comes last, because destroying a thread that is still joinable terminates
    // the program.
    stop_ = true;
    ::shutdown(fd_, SHUT_RDWR);
    ::close(fd_);
    thread_.join();
  }
  std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }
  std::atomic<int> hits{0};

 private:
  std::string reply_;
  int fd_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

std::string reply(const std::string& headers) {
  // The headers are pasted in as they are, so each one must bring its own line end. The length 2
  // matches the body "ok", and an empty argument gives a reply without a Date.
  return "HTTP/1.1 200 OK\r\n" + headers + "Content-Length: 2\r\nConnection: close\r\n\r\nok";
}

class SPlayerWebTimeTest : public SPlayerTest {
 protected:
  // Real-time frames until the routine ends (generous deadline).
  void runUntilDone(SPlayer* player) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (player->isRequesting() && std::chrono::steady_clock::now() < deadline) {
      // A frame adds only a millisecond of game time, so the clock does not tick unless the wait
      // takes about a thousand frames, and the expected time can be exact.
      engine->frame(0.001f);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // A fatal assertion leaves only this helper, so the calling test goes on to its own checks
    // after a timeout.
    ASSERT_FALSE(player->isRequesting());
  }
};

TEST_F(SPlayerWebTimeTest, StopsAtTheFirstSiteWithADateHeaderAndTriesItFirstNextTime) {
  TinyHttpServer noDate(reply(""));
  // The older form of the header, which the HTTP layer's date reader also takes.
  TinyHttpServer dated(reply("Date: Thursday, 01-Jan-26 00:00:30 GMT\r\n"));
  TinyHttpServer later(reply("Date: Thu, 01 Jan 2026 00:09:00 GMT\r\n"));
  SPlayer* player = SPlayer::instance();
  player->CheckInit();
  // The order covers one outcome after another: a connection that fails, a reply without a date, a
  // dated reply, and a site that must not be reached.
  player->timeUrlList() = {"http://127.0.0.1:1/", noDate.url(), dated.url(), later.url()};

  eng::LogCapture log;
  player->StartSendTimeRequest();
  // The routine is already running, so this call logs a line and returns. A second routine would
  // have asked noDate twice.
  player->StartSendTimeRequest();
  EXPECT_TRUE(log.contains("RequestWebTime->Web Time Is Requesting Return!!! "));
  runUntilDone(player);
  // The header says 30 seconds past midnight, so the result is 1767225600 + 30.
  EXPECT_EQ(SDateManager::instance().curTime(), 1'767'225'630);
  EXPECT_EQ(later.hits, 0);
  EXPECT_EQ(noDate.hits, 1);
  EXPECT_TRUE(log.contains("RequestWebTime->Failed:http://127.0.0.1:1/, error:"));
  EXPECT_TRUE(log.contains("RequestWebTime->Successful:" + dated.url() + ", timeStamp:1767225630"));
  // The site that answered was moved from third place to the front, which is why the next run asks
  // it alone.
  EXPECT_EQ(player->timeUrlList().front(), dated.url());

  player->StartSendTimeRequest();
  runUntilDone(player);
  EXPECT_EQ(dated.hits, 2);
  EXPECT_EQ(noDate.hits, 1);  // the answering site was asked first
}

TEST_F(SPlayerWebTimeTest, NoSiteAnsweringEndsTheRoutineWithoutTime) {
  TinyHttpServer noDate(reply(""));
  // A Date header that cannot be read counts like a missing one, and the routine moves on.
  TinyHttpServer badDate(reply("Date: yesterday\r\n"));
  SPlayer* player = SPlayer::instance();
  player->CheckInit();
  player->timeUrlList() = {noDate.url(), badDate.url()};
  player->StartSendTimeRequest();
  runUntilDone(player);
  EXPECT_EQ(SDateManager::instance().curTime(), 0);
  // One hit for each site shows that the list is walked once and not started over when nobody
  // gives a time.
  EXPECT_EQ(noDate.hits, 1);
  EXPECT_EQ(badDate.hits, 1);
}

}  // namespace
