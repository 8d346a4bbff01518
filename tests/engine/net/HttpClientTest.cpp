#include "engine/net/HttpClient.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <thread>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "tests/engine/net/LocalServer.h"
#include "tests/engine/net/NetTest.h"

namespace {

using eng::HttpClient;
using eng::HttpFailure;
using eng::HttpRequest;
using eng::HttpResponse;

class HttpClientTest : public nettest::NetTest {
 protected:
  void SetUp() override {
    nettest::NetTest::SetUp();
    auto& r = server.routes();
    r.Get("/hello", [](const httplib::Request&, httplib::Response& res) {
      res.set_header("X-Reply", "yes");
      res.set_content("hello body", "text/plain");
    });
    // Sends back what the server received, method and two headers as reply headers and the body
    // unchanged, so a test can compare them without sharing state with the server's threads.
    const auto echo = [](const httplib::Request& req, httplib::Response& res) {
      res.set_header("X-Got-Method", req.method);
      res.set_header("X-Got-Type", req.get_header_value("Content-Type"));
      res.set_header("X-Got-Token", req.get_header_value("X-Token"));
      res.set_content(req.body, "application/octet-stream");
    };
    r.Post("/echo", echo);
    r.Put("/echo", echo);
    r.Get(R"(/status/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
      res.status = std::stoi(req.matches[1]);
      res.set_content("status body", "text/plain");
    });
    r.Get(R"(/delay/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
      std::this_thread::sleep_for(std::chrono::milliseconds(std::stoi(req.matches[1])));
      res.set_content("reply " + req.get_param_value("id"), "text/plain");
    });
    // Holds the reply until TearDown sets the flag, or ten seconds at most. The predicate covers
    // both a spurious wake-up and a flag that was set before the wait began.
    r.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
      std::unique_lock lock(mutex);
      released.wait_for(lock, std::chrono::seconds(10), [this] { return release; });
      res.set_content("late", "text/plain");
    });
    r.Get("/redirect", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/hello"); });
    r.Get("/redirect-ftp", [](const httplib::Request&, httplib::Response& res) {
      res.set_redirect("ftp://127.0.0.1/file");
    });
    r.Get("/redirect-file", [](const httplib::Request&, httplib::Response& res) {
      res.set_redirect("file:///etc/passwd");
    });
    // Redirects to itself, so following it ends only when the client gives up.
    r.Get("/loop", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/loop"); });
    server.start();
  }
  void TearDown() override {
    {
      // Changing the flag under the lock means a handler cannot check it, miss the notification
      // and then sleep on until its ten seconds are over.
      std::lock_guard lock(mutex);
      release = true;
    }
    released.notify_all();
    nettest::NetTest::TearDown();
  }

  // Sends and waits; fails the test when no reply arrives.
  HttpResponse fetch(HttpRequest request) {
    auto h = HttpClient::send(std::move(request));
    // EXPECT rather than ASSERT, because gtest's ASSERT macros need a function that returns void.
    // After a failed wait the test goes on with whatever the handle holds.
    EXPECT_TRUE(pumpUntil([&] { return h->done(); }));
    return h->response();
  }

  nettest::LocalServer server;
  std::mutex mutex;
  std::condition_variable released;
  bool release = false;
};

TEST_F(HttpClientTest, GetDeliversBodyStatusAndReplyHeaders) {
  const HttpResponse r = fetch({.url = server.url("/hello")});
  EXPECT_TRUE(r.ok);
  EXPECT_EQ(r.status, 200);
  EXPECT_EQ(r.body, "hello body");
  EXPECT_EQ(r.error, "");
  EXPECT_EQ(r.failure, HttpFailure::None);
  // The server sent this as X-Reply; header lookup must ignore letter case.
  EXPECT_EQ(r.header("x-REPLY"), "yes");
  EXPECT_EQ(r.header("Content-Type"), "text/plain");
  // A header that was not sent gives nullopt, which a caller can tell apart from one sent with an
  // empty value.
  EXPECT_EQ(r.header("X-Absent"), std::nullopt);
}

TEST_F(HttpClientTest, BodyMethodAndHeadersReachTheServerAsGiven) {
  // The explicit length keeps all six bytes; built from the literal alone, the string would end at
  // the zero byte and hold just "a".
  const std::string binary("a\0b\r\nc", 6);
  struct Case {
    const char* method;
    std::string body;
    // Differs from the method given in one case: "post" has to arrive as "POST".
    const char* expectMethod;
  } cases[] = {
      {"POST", R"({"requestData":{"email":"a@b"}})", "POST"},
      {"post", binary, "POST"},
      {"PUT", "put body", "PUT"},
      {"POST", "", "POST"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.method + std::string(" ") + c.body);
    const HttpResponse r = fetch({.method = c.method,
                                  .url = server.url("/echo"),
                                  .headers = {{"Content-Type", "application/json"}, {"X-Token", "t-1"}},
                                  .body = c.body});
    EXPECT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.body, c.body);
    EXPECT_EQ(r.header("X-Got-Method"), c.expectMethod);
    EXPECT_EQ(r.header("X-Got-Type"), "application/json");
    EXPECT_EQ(r.header("X-Got-Token"), "t-1");
  }
}

TEST_F(HttpClientTest, HeadersGoOutInOrderAndAnEmptyValueStaysEmpty) {
  // Raw bytes are needed here, since a parsed header map would not show the order on the wire.
  nettest::RawCapture capture;
  const HttpResponse r = fetch({.method = "POST",
                                .url = "http://127.0.0.1:" + std::to_string(capture.port()) + "/raw",
                                .headers = {{"X-First", "1"}, {"X-Empty", ""}, {"X-Last", "3"}},
                                .body = "x"});
  EXPECT_TRUE(r.ok) << r.error;
  const std::string head = capture.head();
  EXPECT_TRUE(head.starts_with("POST /raw HTTP/1.1\r\n")) << head;
  const auto first = head.find("\r\nX-First: 1\r\n");
  // The colon is followed directly by the line end: the header goes out with no value instead of
  // being dropped.
  const auto empty = head.find("\r\nX-Empty:\r\n");
  // Has no closing line break in the pattern because the captured head stops before the final one,
  // which may belong to this header.
  const auto last = head.find("\r\nX-Last: 3");
  // These must stop the test: npos is the largest size_t, so a missing X-Empty would still satisfy
  // "first < empty".
  ASSERT_NE(first, std::string::npos) << head;
  ASSERT_NE(empty, std::string::npos) << head;
  ASSERT_NE(last, std::string::npos) << head;
  EXPECT_LT(first, empty);
  EXPECT_LT(empty, last);
}

TEST_F(HttpClientTest, StatusOutside2xxFailsButKeepsStatusAndBody) {
  struct Case {
    int status;
    bool ok;
  } cases[] = {{200, true}, {201, true}, {404, false}, {500, false}, {403, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.status);
    const HttpResponse r = fetch({.url = server.url("/status/" + std::to_string(c.status))});
    EXPECT_EQ(r.ok, c.ok);
    EXPECT_EQ(r.status, c.status);
    EXPECT_EQ(r.body, "status body");
    // For 404 this expects ok false, the error "HTTP 404" and the failure Status, with the body
    // still readable.
    EXPECT_EQ(r.error, c.ok ? "" : "HTTP " + std::to_string(c.status));
    EXPECT_EQ(r.failure, c.ok ? HttpFailure::None : HttpFailure::Status);
  }
}

TEST_F(HttpClientTest, TransportFailuresCarryTheirKindAndText) {
  // Lives for the whole test so that its port stays bound and no other program can start listening
  // on it.
  nettest::RefusingPort refusing;
  struct Case {
    const char* name;
    HttpRequest request;
    // The redirect cases expect Transport, not Invalid: the address first asked for is acceptable,
    // and the failure comes while following the reply. The time-out case allows 0.3 seconds
    // against a route that holds its reply far longer.
    HttpFailure failure;
  } cases[] = {
      {"time-out", {.url = server.url("/slow"), .timeoutSeconds = 0.3}, HttpFailure::Timeout},
      {"refused", {.url = "http://127.0.0.1:" + std::to_string(refusing.port()) + "/"}, HttpFailure::Connect},
      {"redirect to ftp", {.url = server.url("/redirect-ftp")}, HttpFailure::Transport},
      {"redirect to file", {.url = server.url("/redirect-file")}, HttpFailure::Transport},
      {"endless redirects", {.url = server.url("/loop")}, HttpFailure::Transport},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const HttpResponse r = fetch(c.request);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.failure, c.failure);
    EXPECT_FALSE(r.error.empty());
    // The "HTTP " prefix belongs to errors made from a reply's status, and here no final reply was
    // accepted.
    EXPECT_EQ(r.error.find("HTTP "), std::string::npos) << r.error;
  }
}

TEST_F(HttpClientTest, FollowsRedirectsAndReportsTheFinalReply) {
  const HttpResponse r = fetch({.url = server.url("/redirect")});
  EXPECT_TRUE(r.ok) << r.error;
  // This is the status of /hello, reached through the redirect, not the 302 that pointed there.
  EXPECT_EQ(r.status, 200);
  EXPECT_EQ(r.body, "hello body");
  EXPECT_EQ(r.header("X-Reply"), "yes");
  EXPECT_EQ(r.header("Location"), std::nullopt);  // the redirect's own headers are gone
}

TEST_F(HttpClientTest, RequestsRefusedBeforeSendingFailOnALaterFrame) {
  const auto hello = server.url("/hello");
  struct Case {
    const char* name;
    HttpRequest request;
  } cases[] = {
      {"empty address", {.url = ""}},
      {"ftp", {.url = "ftp://127.0.0.1/file"}},
      {"file", {.url = "file:///etc/passwd"}},
      {"javascript", {.url = "javascript:alert(1)"}},
      {"line break in header", {.url = hello, .headers = {{"X-Token", "a\r\nX-Injected: 1"}}}},
      {"bad header name", {.url = hello, .headers = {{"X Token", "a"}}}},
      {"bad method", {.method = "GET /x HTTP/1.1\r\n", .url = hello}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new capture for each case, so a message logged by an earlier case cannot satisfy the check
    // below.
    eng::LogCapture log;
    int calls = 0;
    HttpResponse got;
    auto h = HttpClient::send(c.request, [&](const HttpResponse& r) {
      ++calls;
      got = r;
    });
    // The refusal is already known and logged at this point, yet the handle is not done and the
    // callback has not run. Callers can therefore rely on one order of events for good and bad
    // requests alike.
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(h->done());
    EXPECT_TRUE(log.contains("HTTP request not sent: Invalid request"));
    frames(1);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(h->done());
    EXPECT_FALSE(got.ok);
    // Zero because no reply ever came.
    EXPECT_EQ(got.status, 0);
    EXPECT_EQ(got.failure, HttpFailure::Invalid);
    EXPECT_FALSE(got.error.empty());
    // Further frames must not deliver the same result a second time.
    frames(2);
    EXPECT_EQ(calls, 1);
  }
}

TEST_F(HttpClientTest, CallbackRunsOnceOnTheMainThreadOnALaterFrameNeverInsideSend) {
  int calls = 0;
  std::int64_t callbackFrame = -1;
  std::thread::id callbackThread;
  frames(1);
  const std::int64_t sentFrame = eng::Time::frameCount();
  // Declared before the send because the callback reads it by reference. The assignment is
  // complete by then only because send never runs the callback itself.
  std::shared_ptr<eng::HttpHandle> h;
  h = HttpClient::send({.url = server.url("/hello")}, [&](const HttpResponse& r) {
    ++calls;
    callbackFrame = eng::Time::frameCount();
    callbackThread = std::this_thread::get_id();
    EXPECT_TRUE(h->done());  // the handle already reads done inside its callback
    EXPECT_EQ(r.body, "hello body");
  });
  EXPECT_EQ(calls, 0);
  // A request counts as active until its result has been delivered, even if the local server has
  // already answered.
  EXPECT_EQ(HttpClient::active(), 1u);
  ASSERT_TRUE(pumpUntil([&] { return calls > 0; }));
  EXPECT_GT(callbackFrame, sentFrame);
  EXPECT_EQ(callbackThread, std::this_thread::get_id());
  EXPECT_EQ(HttpClient::active(), 0u);
  frames(5);
  EXPECT_EQ(calls, 1);
}

TEST_F(HttpClientTest, RequestSentInsideAFrameIsNotDeliveredInThatFrame) {
  // A request sent by a component update is delivered by a later frame's poll, even when its
  // result is known at once (a refused address) and something polls again in the same frame.
  struct Sender : eng::Component {
    std::string url;
    std::shared_ptr<eng::HttpHandle> handle, refused;
    std::int64_t sentFrame = 0, gotFrame = 0, refusedFrame = 0;
    void update() override {
      // The handle doubles as a "sent" mark, so later frames do not send again.
      if (handle) return;
      sentFrame = eng::Time::frameCount();
      handle = HttpClient::send({.url = url}, [this](const HttpResponse&) { gotFrame = eng::Time::frameCount(); });
      refused = HttpClient::send({.url = "ftp://x"}, [this](const HttpResponse&) { refusedFrame = eng::Time::frameCount(); });
      // Polls within the sending frame; neither result may come out here, although the ftp address
      // was refused at once.
      HttpClient::poll();
      EXPECT_FALSE(handle->done());
      EXPECT_FALSE(refused->done());
    }
  };
  auto* sender = eng::CreateObject("sender")->addComponent<Sender>();
  sender->url = server.url("/hello");
  // The handle is null until the first update has run, hence the check. The same update sets both
  // handles, so the second needs no check of its own.
  ASSERT_TRUE(pumpUntil([&] { return sender->handle && sender->handle->done() && sender->refused->done(); }));
  EXPECT_GT(sender->gotFrame, sender->sentFrame);
  // The refused request needs no network, so its frame is exact: sent in frame 7, it is delivered
  // in frame 8. The other one can only be said to come later.
  EXPECT_EQ(sender->refusedFrame, sender->sentFrame + 1);
}

TEST_F(HttpClientTest, OverlappingRequestsEachGetTheirOwnReply) {
  constexpr int kCount = 6;
  // Sized in advance so that callbacks can fill their own slot in any order. No lock is needed, as
  // they run on this thread while frames are pumped.
  std::vector<std::string> bodies(kCount);
  std::vector<int> order;
  std::vector<std::shared_ptr<eng::HttpHandle>> handles;
  for (int i = 0; i < kCount; ++i) {
    // Later requests answer sooner, so replies come back in reverse.
    const int delay = (kCount - i) * 60;
    // With six requests the delays run from 360 ms for the first down to 60 ms for the last, and
    // the id in the query ties each reply to its sender.
    handles.push_back(HttpClient::send({.url = server.url("/delay/" + std::to_string(delay) + "?id=" + std::to_string(i))},
                                       [&, i](const HttpResponse& r) {
                                         bodies[i] = r.body;
                                         order.push_back(i);
                                       }));
  }
  EXPECT_EQ(HttpClient::active(), static_cast<std::size_t>(kCount));
  ASSERT_TRUE(pumpUntil([&] { return order.size() == kCount; }));
  for (int i = 0; i < kCount; ++i) EXPECT_EQ(bodies[i], "reply " + std::to_string(i));
  EXPECT_NE(order.front(), 0);  // they really ran at once: the first sent was not the first back
  EXPECT_EQ(HttpClient::active(), 0u);
}

TEST_F(HttpClientTest, CancelledRequestNeverCallsBack) {
  int calls = 0;
  auto h = HttpClient::send({.url = server.url("/slow")}, [&](const HttpResponse&) { ++calls; });
  // Gives the request a few frames under way, so the cancel hits one that is in flight.
  frames(3);
  h->cancel();
  // Cancelling takes effect at once; no frame runs between the cancel and these checks.
  EXPECT_TRUE(h->done());
  EXPECT_TRUE(h->cancelled());
  EXPECT_EQ(h->response().failure, HttpFailure::Cancelled);
  EXPECT_EQ(HttpClient::active(), 0u);
  // A finished request whose result has not been delivered yet can be cancelled too.
  auto fast = HttpClient::send({.url = ""}, [&](const HttpResponse&) { ++calls; });
  fast->cancel();
  // One frame would be enough to deliver the refused result, so five show that the cancel removed
  // it.
  frames(5);
  EXPECT_EQ(calls, 0);
}

TEST_F(HttpClientTest, CallbacksMaySendAndCancelOtherRequests) {
  std::shared_ptr<eng::HttpHandle> slow, chained;
  int slowCalls = 0;
  std::string chainedBody;
  slow = HttpClient::send({.url = server.url("/slow")}, [&](const HttpResponse&) { ++slowCalls; });
  auto first = HttpClient::send({.url = server.url("/hello")}, [&](const HttpResponse&) {
    // Runs while the client is delivering results, so its set of requests loses one entry and
    // gains another in the middle of that work.
    slow->cancel();
    chained = HttpClient::send({.url = server.url("/delay/1?id=next")},
                               [&](const HttpResponse& r) { chainedBody = r.body; });
  });
  // Waiting for the chained body is enough, since that request exists only once the first callback
  // has run.
  ASSERT_TRUE(pumpUntil([&] { return !chainedBody.empty(); }));
  EXPECT_EQ(chainedBody, "reply next");
  EXPECT_TRUE(slow->cancelled());
  frames(3);
  EXPECT_EQ(slowCalls, 0);
}

TEST_F(HttpClientTest, ThrowingCallbackIsLoggedAndOthersStillArrive) {
  eng::LogCapture log;
  bool secondArrived = false;
  // The returned handle is dropped here and below; a request still completes and calls back when
  // its caller keeps nothing.
  HttpClient::send({.url = server.url("/hello")}, [](const HttpResponse&) { throw std::runtime_error("boom"); });
  // Answered about 50 ms later, so the throwing callback normally comes first and must not stop
  // later deliveries.
  HttpClient::send({.url = server.url("/delay/50?id=2")}, [&](const HttpResponse&) { secondArrived = true; });
  ASSERT_TRUE(pumpUntil([&] { return secondArrived; }));
  EXPECT_TRUE(log.contains("HTTP callback failed: boom"));
}

TEST_F(HttpClientTest, EngineResetCancelsEverythingInFlight) {
  int calls = 0;
  auto a = HttpClient::send({.url = server.url("/slow")}, [&](const HttpResponse&) { ++calls; });
  // Already refused but not yet delivered, so the reset has to cover waiting results as well as
  // open transfers.
  auto b = HttpClient::send({.url = ""}, [&](const HttpResponse&) { ++calls; });
  // Destroys the engine while both handles are still held; they must stay readable and report the
  // cancel.
  engine.reset();
  EXPECT_TRUE(a->cancelled());
  EXPECT_TRUE(b->cancelled());
  EXPECT_EQ(HttpClient::active(), 0u);
  // The next engine gets the client again on its first request.
  engine = std::make_unique<eng::Engine>();
  const HttpResponse r = fetch({.url = server.url("/hello")});
  EXPECT_TRUE(r.ok) << r.error;
  EXPECT_EQ(calls, 0);
}

TEST_F(HttpClientTest, RoutineWaitsForTheReply) {
  struct Fetcher : eng::Component {
    std::string url, body;
    bool finished = false;
    void start() override { startRoutine(run()); }
    eng::Routine run() {
      auto h = HttpClient::send({.url = url});
      // Suspends the routine until the handle is done. The handle is a local of the coroutine, so
      // it stays alive across the wait.
      co_await eng::waitFor(h);
      body = h->response().body;
      finished = true;
    }
  };
  auto* obj = eng::CreateObject("fetcher");
  auto* fetcher = obj->addComponent<Fetcher>();
  // Set after the component is added, which works because start() first reads it once frames are
  // pumped.
  fetcher->url = server.url("/delay/30?id=r");
  ASSERT_TRUE(pumpUntil([&] { return fetcher->finished; }));
  EXPECT_EQ(fetcher->body, "reply r");
}

TEST_F(HttpClientTest, ACallersOwnUserAgentIsSentInsteadOfTheDefault) {
  nettest::RawCapture capture;
  const HttpResponse r = fetch({.url = "http://127.0.0.1:" + std::to_string(capture.port()) + "/raw",
                                .headers = {{"User-Agent", "caller/2"}}});
  EXPECT_TRUE(r.ok) << r.error;
  const std::string head = capture.head();
  EXPECT_NE(head.find("\r\nUser-Agent: caller/2"), std::string::npos) << head;
  // Checked as well because the line above would also pass if the default were sent as a second
  // User-Agent header.
  EXPECT_EQ(head.find("plume-gala/"), std::string::npos) << head;
}

}  // namespace
