/*
 * Starts the app's core services, drives them each frame and supplies the clock with time.
 * CheckInit loads the saved data, then the clock, and registers this player as the clock's time
 * source; until it has run, update does nothing. The clock's requests are answered from the
 * network-time hooks, while StartSendTimeRequest separately reads the time from web servers'
 * replies; both end in ResponseServerTime. Hooks, timer and listener lists are shared statics that
 * an engine reset replaces.
 */
#include "framework/core/SPlayer.h"

#include <ctime>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "engine/core/Time.h"
#include "engine/input/Screen.h"
#include "engine/net/HttpClient.h"
#include "engine/net/HttpDate.h"
#include "framework/core/SDataManager.h"
#include "framework/core/SDateManager.h"
#include "framework/util/Util.h"

namespace {
struct Statics {
  std::unique_ptr<STimer> timer = std::make_unique<STimer>();
  std::unique_ptr<SPlayer::Listener> listener = std::make_unique<SPlayer::Listener>();
  SPlayer::Hooks hooks;
  int exceptionHook = 0;  // the iPhone exception log hook, when installed
};

Statics& statics() {
  static Statics s;
  static bool registered = false;
  if (!registered) {
    registered = true;
    eng::Engine::addResetHook([] {
      Statics& st = statics();
      // The hook must go before the assignment below, which sets its id back to 0. The assignment
      // also destroys the old timer and listener, so references to them do not outlive a reset.
      if (st.exceptionHook) eng::Log::removeHook(st.exceptionHook);
      st = Statics{};
      SPlayer::useNetworkTime = true;
      SPlayer::IsEmptyPackage = false;
      SPlayer::s_updateCallback = nullptr;
    });
  }
  return s;
}
}  // namespace

SPlayer::Hooks& SPlayer::hooks() { return statics().hooks; }
STimer& SPlayer::timer() { return *statics().timer; }
SPlayer::Listener& SPlayer::listener() { return *statics().listener; }

SPlayer::SPlayer()
    : _timeUrlList{"https://www.google.com",    "https://www.microsoft.com", "https://www.apple.com",
                   "https://www.amazon.com",    "https://www.wikipedia.org", "https://www.cloudflare.com",
                   "https://www.github.com",    "https://www.bing.com"} {}

eng::Event<>& SPlayer::initialised() {
  static eng::Event<> s_event;
  return s_event;
}

// The flag is set before any work, so a nested call from a hook or an `initialised` handler
// returns at once.
void SPlayer::CheckInit() {
  if (_isInit) return;
  _isInit = true;
  Hooks& h = hooks();
  if (h.sdkGameInit) h.sdkGameInit();

  const auto platform = eng::Platform::current();
  if (platform == eng::Platform::Android || platform == eng::Platform::IPhone)
    eng::Log::setStackTrace(eng::LogLevel::Info, eng::StackTrace::None);
  // The stored id keeps a second player from installing the hook twice. The hook logs an error,
  // not an exception, so its own line does not set it off again.
  if (platform == eng::Platform::IPhone && !statics().exceptionHook) {
    statics().exceptionHook = eng::Log::addHook([](const eng::LogLine& line) {
      if (line.level == eng::LogLevel::Exception)
        eng::Log::error("VeloException->" + line.message + "\n" + line.stackTrace);
    });
  }

  eng::Screen::setSleepTimeout(eng::SleepTimeout::NeverSleep);
  eng::Screen::setTargetFrameRate(60);

  SDataManager::instance().CheckInit();

  SDateManager& clock = SDateManager::instance();
  clock.CheckInit();
  // The clock can outlive this player; the Ref then yields null and the request does nothing.
  clock.AddRequestServerTimeImpl(this, [ref = eng::Ref<SPlayer>(this)] {
    if (SPlayer* self = ref.get()) self->RequestServerTime();
  });

  // The payment layer creates the web-payment and diamond-balance managers.
  initialised().raise();

  // On a fresh clock the request count is 0, so the interval is 0 and the first second tick asks
  // for the time.
  clock.SendGetTimeRequest();
}

void SPlayer::update() {
  if (!_isInit) return;
  timer().Update(eng::Time::unscaledDeltaTime());
  // The clock goes before the data manager, so a record it saves is already in the settings store
  // when the data manager has its turn.
  SDateManager::instance().Update();
  SDataManager::instance().Update();
}

void SPlayer::onApplicationPause(bool paused) {
  if (paused) return;
  SDataManager::instance().SaveAllDataOnFrame();
  SDateManager::instance().EnterForeground();
}

void SPlayer::onApplicationQuit() { SDataManager::instance().SaveAllDataNow(); }

void SPlayer::OnGameInitFinish() {
  // Set before the event, so a listener that registers during it is called at once.
  _isGameInitFinish = true;
  listener().EmitEvent(EventType::OnGameInitFinish);
}

// The hook's value is divided by 1000 to get seconds. An answer of 0 leaves the clock's back-off
// running.
void SPlayer::RequestServerTime() {
  if (!useNetworkTime) return;
  Hooks& h = hooks();
  if (h.hadInitNtpTime && h.hadInitNtpTime() && h.currentNtpTime)
    ResponseServerTime(h.currentNtpTime() / 1000);
  else
    ResponseServerTime(0);
}

void SPlayer::ResponseServerTime(std::int64_t time) { SDateManager::instance().OnTimeResponse(time); }

void SPlayer::StartSendTimeRequest() {
  if (_isRequesting) {
    Util::LogDebug("RequestWebTime", std::string("Web Time Is Requesting Return!!! "));
    return;
  }
  Util::LogDebug("RequestWebTime", std::string("Web Time Start Request"));
  // One routine at a time: RequestWebTime reorders _timeUrlList while walking it by index.
  _isRequesting = true;
  startRoutine(RequestWebTime());
}

// Tries the sites one after another and takes the time from the reply's Date header. When none
// gives a readable date, the clock is told nothing.
eng::Routine SPlayer::RequestWebTime() {
  for (std::size_t i = 0; i < _timeUrlList.size(); ++i) {
    // A copy, because the string is used again after its list entry is erased.
    const std::string site = _timeUrlList[i];
    Util::LogDebug("RequestWebTime", "Start request web:" + site);
    eng::HttpRequest request;
    request.method = "GET";
    request.url = site;
    request.timeoutSeconds = 5;
    auto handle = eng::HttpClient::send(std::move(request));
    co_await eng::waitFor(handle);
    bool found = false;
    const eng::HttpResponse& response = handle->response();
    if (response.ok) {
      if (auto date = response.header("Date")) {
        if (auto seconds = eng::HttpDate::parse(*date)) {
          Util::LogDebug("RequestWebTime", "Successful:" + site, "timeStamp:" + std::to_string(*seconds));
          // The site that worked is tried first next time: success at C turns A, B, C, D into C,
          // A, B, D. The index no longer fits the list, but the loop ends below.
          _timeUrlList.erase(_timeUrlList.begin() + static_cast<std::ptrdiff_t>(i));
          _timeUrlList.insert(_timeUrlList.begin(), site);
          ResponseServerTime(*seconds);
          found = true;
        } else {
          eng::Log::warning("RequestWebTime: unreadable Date header from " + site + ": " + *date);
        }
      }
    } else {
      Util::LogDebug("RequestWebTime", "Failed:" + site, "error:" + response.error);
    }
    handle.reset();
    co_await eng::nextFrame();
    if (found) break;
  }
  _isRequesting = false;
}

// If the event has already happened, the callback runs inside this call and is not stored;
// otherwise it waits under objKey until removed.
void SPlayer::Listener::OnGameInitFinish(const void* objKey, Action callback) {
  if (SPlayer::instance()->isGameInitFinish()) {
    callback();
    return;
  }
  Add(objKey, EventType::OnGameInitFinish, std::move(callback));
}

void SPlayer::Listener::OnIAPInitFinish(const void* objKey, Action callback) {
  // The store-purchase controller reports its readiness through the hook.
  if (hooks().iapInitialised && hooks().iapInitialised()) {
    callback();
    return;
  }
  Add(objKey, EventType::OnIAPInitFinish, std::move(callback));
}

void SPlayer::Listener::OnGetShopConfigFinish(const void* objKey, Action callback) {
  // Either sign of readiness is enough, and an unset hook counts as not ready.
  if (Util::ShopConfigInit || (hooks().shopConfigInit && hooks().shopConfigInit())) {
    callback();
    return;
  }
  Add(objKey, EventType::OnGetShopConfigFinish, std::move(callback));
}
