// The Java bridge through a real Java VM and a small native SDK of our own: every operation from
// the game to Java and back, boxed answers, missing methods, Java exceptions, arguments of the
// wrong type and self-descriptions that are not JSON. Skipped where no VM can be had.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/java/JavaInterop.h"
#include "engine/java/JavaVm.h"
#include "sdk/ad/RewardAd.h"
#include "sdk/bridge/AndroidBridge.h"
#include "sdk/bridge/AndroidClass.h"
#include "sdk/bridge/Mgr.h"
#include "sdk/bridge/SdkTest.h"
#include "tests/support/EngineFixture.h"

// The Java VM's threads outlive main(), which the leak checker cannot walk at exit; the test
// script turns it off for every program, this keeps a direct run of this one working too.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }

namespace {

using eng::JavaInterop;
using eng::JavaValue;
// Java class that sdk() calls, and also the "clazz" of the described bridge. One expected log text
// further down spells the name out in full, so a rename has to reach that literal too.
const std::string kSdk = "org.plumegala.testsdk.NativeSdk";

// Builds the self-description that install() hands to Java. ordered_json keeps insertion order, so
// the text starts with "bridge" and its "clazz", which the logging test matches literally. Passing
// another getIntMethod breaks just that one entry, leaving a description that still parses and
// still makes a bridge.
std::string description(const std::string& getIntMethod = "getIntSdk") {
  nlohmann::ordered_json d;
  d["bridge"] = {{"clazz", kSdk},           {"instance", "sBridge"},        {"on", "onSdk"},
                 {"do", "doSdk"},           {"is", "isSdk"},                {"jump", "jumpSdk"},
                 {"set", "setSdk"},         {"getInt", getIntMethod},       {"getString", "getStringSdk"},
                 {"getLong", "getLongSdk"}, {"getFloat", "getFloatSdk"},    {"getDouble", "getDoubleSdk"},
                 {"getObject", "getObjectSdk"}};
  // "OnGame": the Java method is onGame; names match ignoring case.
  d["ILane"] = {{"clazz", "org.plumegala.testsdk.ILane"},
                {"on", "OnGame"},
                {"do", "doGame"},
                {"is", "isGame"},
                {"jump", "jumpGame"},
                {"set", "setGame"},
                {"getInt", "getIntGame"},
                {"getString", "getStringGame"},
                {"getLong", "getLongGame"},
                {"getFloat", "getFloatGame"},
                {"getDouble", "getDoubleGame"},
                {"getObject", "getObjectGame"}};
  // dump() without an indent writes compact JSON with no spaces, the form the expected log text
  // relies on.
  return d.dump();
}

class AndroidBridgeTest : public pgtest::EngineTest {
 protected:
  // GTEST_SKIP returns from SetUp and keeps the test body from running, so no test here has to
  // check for a VM itself.
  void SetUp() override {
    EngineTest::SetUp();
#ifndef PG_TEST_JAVA_CLASSES
    GTEST_SKIP() << "this build has no JDK, so the Java bridge cannot be driven";
#else
    // Runs before each test, while a process can hold only one Java VM, so Start has to accept
    // being called again when several tests share a process.
    if (!eng::JavaVm::Start({PG_TEST_JAVA_CLASSES}))
      GTEST_SKIP() << "no Java VM on this machine: " << eng::JavaVm::UnavailableReason();
    // Needs the VM, so it follows Start. What was installed on the Java side lives as long as the
    // VM, not the fixture; without this a test could find the previous test's description.
    sdk("uninstall");
#endif
  }
  // Calls a static method of the Java test class. The check is EXPECT because ASSERT cannot be
  // used in a function that returns a value: after a failure the result still goes back, and a
  // caller's std::get<bool> throws if no bool is in it.
  static eng::JavaResult sdk(const std::string& method, const std::vector<JavaValue>& args = {}) {
    eng::JavaResult r = JavaInterop::CallStatic(kSdk, method, args);
    EXPECT_TRUE(r.ok) << method << ": " << r.error;
    return r;
  }
  // A result of another type becomes a marker text, so the comparison fails with a readable
  // message instead of an exception from std::get.
  static std::string text(const eng::JavaResult& r) {
    auto* s = std::get_if<std::string>(&r.value);
    return s ? *s : "<not a text>";
  }
  // The description must be in place before Create reads it. The result is null when the
  // description cannot be used or nothing is installed, hence the ASSERT_TRUE after most calls.
  std::unique_ptr<AndroidBridge> install(const std::string& desc = description()) {
    sdk("install", {desc});
    return AndroidBridge::Create();
  }
};

TEST_F(AndroidBridgeTest, GameToJavaReachesEveryOperationWithBoxedArgumentsAndAnswers) {
  auto bridge = install();
  ASSERT_TRUE(bridge);
  // Creation handed the callback proxy to the native side.
  EXPECT_TRUE(std::get<bool>(sdk("hasLane").value));
  // rfind(prefix, 0) == 0 means "starts with". The fields are key "game", 0, false, an empty text
  // and then the object, whose text is left open; the empty text explains the two spaces.
  // takeCalls also empties the record, so the next read holds later calls only.
  EXPECT_EQ(text(sdk("takeCalls")).rfind("set game 0 false  ", 0), 0u);

  bridge->On("gameEnter", 1, "a");
  bridge->Do("track", 513, true, "{}");
  EXPECT_TRUE(bridge->Is("networkOk", 1, ""));
  EXPECT_FALSE(bridge->Is("networkOk", 0, ""));
  EXPECT_TRUE(bridge->Jump("privacyCenter", "https://p.test", 4));
  // The answers are chosen to expose lost arguments or narrowing: 21 comes back as 42, the text
  // argument returns inside "appName:x", and 3,000,000,000 does not fit a 32-bit int. 1.5 and 0.75
  // are exact in binary, so plain equality works.
  EXPECT_EQ(bridge->GetInt("notchScreen", 21, ""), 42);
  EXPECT_EQ(bridge->GetString("appName", 0, "x"), "appName:x");
  EXPECT_EQ(bridge->GetString("null", 0, "x"), "") << "Java null reads as the empty text";
  EXPECT_EQ(bridge->GetLong("ab_ntpTime", 3, ""), 3'000'000'000);
  EXPECT_EQ(bridge->GetFloat("ab_floatValue", 3, ""), 1.5f);
  EXPECT_EQ(bridge->GetDouble("config_doubleValue", 3, ""), 0.75);
  std::any object = bridge->GetObject("thing", 5, "");
  // The pointer form of any_cast gives null for another type, so the test stops here rather than
  // throwing at the cast below.
  ASSERT_TRUE(std::any_cast<eng::JavaObject>(&object));
  const auto handle = std::any_cast<eng::JavaObject>(object);
  EXPECT_EQ(JavaInterop::ClassName(handle), "java.lang.StringBuilder");
  EXPECT_EQ(JavaInterop::ToText(handle), "thing#5");
  EXPECT_FALSE(bridge->GetObject("none", 0, "").has_value());
  // The Java side records On, Do, Is and Jump, one line per call; the Get calls above leave no
  // line.
  EXPECT_EQ(text(sdk("takeCalls")),
            "on gameEnter 1 a\ndo track 513 true {}\nis networkOk\nis networkOk\njump privacyCenter https://p.test 4");

  // Set boxes its object by kind; a Java handle goes as it is.
  struct Case { std::any value; std::string seen; };
  // The C++ type inside the std::any picks the Java box, so the literals matter: 5 is an int, 1.5f
  // a float, 0.25 a double. The text is wrapped in std::string because a bare "s" would be stored
  // as a const char*.
  const Case cases[] = {{5, "java.lang.Integer=5"},
                        {std::int64_t{5}, "java.lang.Long=5"},
                        {std::string("s"), "java.lang.String=s"},
                        {1.5f, "java.lang.Float=1.5"},
                        {0.25, "java.lang.Double=0.25"},
                        {true, "java.lang.Boolean=true"},
                        {std::any(), "null"},
                        {handle, "java.lang.StringBuilder=thing#5"}};
  for (const Case& c : cases) {
    bridge->Set("k", 1, true, "t", c.value);
    EXPECT_EQ(text(sdk("takeCalls")), "set k 1 true t " + c.seen);
  }
}

TEST_F(AndroidBridgeTest, JavaToGameReachesEveryListenerKindAndGetsBoxedAnswers) {
  auto bridge = install();
  ASSERT_TRUE(bridge);
  std::vector<std::string> heard;
  bridge->addAction(SdkAction::OnAction([&](const std::string& k, int i, const std::string& s) {
    heard.push_back("on " + k + " " + std::to_string(i) + " " + s);
  }));
  bridge->addAction(SdkAction::DoAction([&](const std::string& k, int i, bool b, const std::string& s) {
    heard.push_back("do " + k + " " + std::to_string(i) + " " + (b ? "true" : "false") + " " + s);
  }));
  // The native side sends a Java Long. Had it arrived as any type but int64, the entry would read
  // "set key ?" instead of "set key 42".
  bridge->addAction(SdkAction::SetAction([&](const std::string& k, int, bool, const std::string&, const std::any& o) {
    auto* l = std::any_cast<std::int64_t>(&o);
    heard.push_back("set " + k + " " + (l ? std::to_string(*l) : "?"));
  }));
  // The first listener of each answering kind declines; the second answers.
  bridge->addAction(SdkAction::IsAction([](const std::string&, int, const std::string&) { return std::optional<bool>(); }));
  bridge->addAction(SdkAction::IsAction([](const std::string&, int i, const std::string&) { return std::optional(i == 3); }));
  bridge->addAction(SdkAction::JumpAction([](const std::string&, const std::string& s, int) { return std::optional(s == "txt"); }));
  bridge->addAction(SdkAction::GetIntAction([](const std::string&, int i, const std::string&) { return std::optional(i * 7); }));
  bridge->addAction(SdkAction::GetStringAction([](const std::string&, int, const std::string&) { return std::optional<std::string>(); }));
  // One character takes two bytes in UTF-8 and the other is a surrogate pair in Java, so a
  // byte-wise or single-unit text conversion would change the answer.
  bridge->addAction(SdkAction::GetStringAction([](const std::string& k, int, const std::string&) { return std::optional(k + "é😀"); }));
  bridge->addAction(SdkAction::GetLongAction([](const std::string&, int, const std::string&) { return std::optional<std::int64_t>(1LL << 40); }));
  bridge->addAction(SdkAction::GetFloatAction([](const std::string&, int, const std::string&) { return std::optional(0.5f); }));
  bridge->addAction(SdkAction::GetDoubleAction([](const std::string&, int, const std::string&) { return std::optional(0.25f); }));
  // The answer has to be a Java object handle, so the text is boxed first; a plain C++ value makes
  // the Java call fail.
  bridge->addAction(SdkAction::GetObjectAction([](const std::string& k, int, const std::string&) {
    return std::any(JavaInterop::Box(JavaValue(std::string("obj-") + k)));
  }));

  // callGame invokes the callbacks and returns the answers one per line: two booleans, int (3 * 7
  // = 21), text, long (1 << 40), float, double, object.
  const std::string answers = text(sdk("callGame", {std::string("key"), 3, std::string("txt")}));
  EXPECT_EQ(heard, (std::vector<std::string>{"on key 3 txt", "do key 3 true txt", "set key 42"}));
  EXPECT_EQ(answers, "true\ntrue\n21\nkeyé😀\n1099511627776\n0.5\n0.25\njava.lang.String=obj-key");

  // With no listener of a kind, the defaults go back.
  auto bare = install();
  ASSERT_TRUE(bare);
  EXPECT_EQ(text(sdk("callGame", {std::string("key"), 3, std::string("txt")})),
            "false\nfalse\n0\n\n0\n0.0\n0.0\nnull");
}

TEST_F(AndroidBridgeTest, ACallbackFromAJavaThreadReachesAnAdPositionOnALaterFrame) {
  auto bridge = install();
  ASSERT_TRUE(bridge);
  // Mgr owns the bridge from here and the local pointer is empty. The ad position is given no
  // bridge of its own.
  Mgr::SetBridgeForTests(std::move(bridge));
  // The id 6 has to match the one sent with the callbacks below.
  RewardAd ad("java_reward", 6);
  int rewards = 0;
  std::vector<AdType> heard;
  ad.AddAdListener(AdAction([&](int, AdType t) { heard.push_back(t); }));
  ad.ShowRewardAd([&] { ++rewards; }, nullptr);  // the native side answers true for id 6
  ASSERT_TRUE(ad.canCallBack());
  // The keys differ in letter case on purpose: "AD_ONADSHOW" must still be recognised as the show
  // event.
  for (const char* key : {"AD_ONADSHOW", "ad_onAdRewardVerify", "ad_onAdClosed"})
    sdk("onFromThread", {std::string(key), 6});
  // Nothing is heard until a frame runs, which keeps game listeners off the Java thread. One frame
  // then delivers all three, so onFromThread must have handed each callback over before it
  // returned.
  EXPECT_TRUE(heard.empty());
  frames(1);
  EXPECT_EQ(heard, (std::vector<AdType>{AdType::AdShow, AdType::AdReward, AdType::AdClose}));
  EXPECT_EQ(rewards, 1);
  EXPECT_EQ(ad.dailyCount(), 1);
}

TEST_F(AndroidBridgeTest, AMissingMethodOrAJavaExceptionIsLoggedAndAnsweredWithNoValue) {
  // The bridge is made although the method does not exist: a wrong name shows up only when the
  // operation is called.
  auto bridge = install(description("noSuchMethod"));
  ASSERT_TRUE(bridge);
  eng::LogCapture log;
  // A failed GetInt gives -1, unlike the 0 that Java gets when no game listener answers.
  EXPECT_EQ(bridge->GetInt("notchScreen", 2, ""), -1);
  EXPECT_TRUE(log.contains("GetInt(notchScreen) through Java method \"noSuchMethod\" failed: java.lang.NoSuchMethodException"));
  EXPECT_FALSE(bridge->Is("throw", 1, ""));
  EXPECT_TRUE(log.contains("java.lang.IllegalStateException: native side failed for throw"));
  bridge->On("throw", 0, "");
  // One error each for the missing method, the throwing Is and the throwing On. On returns
  // nothing, so the log is its only sign of failure.
  EXPECT_EQ(log.count(eng::LogLevel::Error), 3);
  // The bridge still works after them.
  EXPECT_TRUE(bridge->Is("fine", 1, ""));
}

TEST_F(AndroidBridgeTest, ASelfDescriptionThatIsNotJsonMakesNoBridge) {
  eng::LogCapture log;
  EXPECT_FALSE(install("not json {"));
  EXPECT_TRUE(log.contains("the self-description is not a JSON object"));
  log.clear();
  // Log works without a bridge and writes the raw text, as a warning when it cannot be parsed,
  // even with NeedLog off.
  AndroidClass::Log();
  EXPECT_TRUE(log.contains("UBridge:clazz: not json {"));
  EXPECT_EQ(log.lines().back().level, eng::LogLevel::Warning);

  EXPECT_FALSE(install(R"({"bridge":{}})")) << "no ILane object";
  sdk("uninstall");
  EXPECT_FALSE(AndroidBridge::Create()) << "no activity";
  log.clear();
  AndroidClass::Log();
  EXPECT_TRUE(log.contains("UBridge:clazz: null"));

  // A parsed description is logged only while SDK logging is on.
  ASSERT_TRUE(install());
  log.clear();
  AndroidClass::Log();
  EXPECT_TRUE(log.lines().empty());
  SdkTest::NeedLog = true;
  AndroidClass::Log();
  EXPECT_TRUE(log.contains("UBridge:clazz: {\"bridge\":{\"clazz\":\"org.plumegala.testsdk.NativeSdk\""));
}

TEST_F(AndroidBridgeTest, AWrongArgumentTypeIsLoggedAndAnsweredWithTheDefault) {
  auto bridge = install();
  ASSERT_TRUE(bridge);
  bool reached = false;
  bridge->addAction(SdkAction::IsAction([&](const std::string&, int, const std::string&) {
    reached = true;
    return std::optional(true);
  }));
  SdkTest::NeedLog = true;
  eng::LogCapture log;
  // Java passes the text "seven" where an int belongs. The listener would answer true, so false
  // proves it was bypassed, and sdk() checks that Java saw an ordinary answer and no exception.
  EXPECT_FALSE(std::get<bool>(sdk("isWithTextForInt", {std::string("k")}).value));
  EXPECT_FALSE(reached);
  EXPECT_TRUE(log.contains("UBridge:AndroidCall.Is(k,seven,x) parameter is invalid :"));
}

TEST_F(AndroidBridgeTest, UndescribedMethodsGetTheProxysDefaultHandling) {
  auto bridge = install();
  ASSERT_TRUE(bridge);
  // toString is not in the description, so the proxy answers it itself. Only the prefix is
  // compared because the part after @ is not fixed.
  EXPECT_EQ(text(sdk("laneText")).rfind("org.plumegala.testsdk.ILane$Proxy@", 0), 0u);
  // And a proxy whose game side is gone answers with the defaults instead of calling it.
  AndroidCall::ResetForTests();
  bridge.reset();
  // Java still holds the proxy after the game side is gone. The text answer is null here, while a
  // live bridge without listeners gives an empty text.
  EXPECT_EQ(text(sdk("callGame", {std::string("k"), 1, std::string("s")})), "false\nfalse\n0\nnull\n0\n0.0\n0.0\nnull");
}

TEST_F(AndroidBridgeTest, GetObjectCallbacksFailInJavaForABadKeyOrANonJavaAnswer) {
  auto bridge = install();
  ASSERT_TRUE(bridge);
  // No listener is registered yet, so the empty key alone causes this error.
  EXPECT_EQ(text(sdk("getObjectOrError", {std::string(""), 1})).rfind("error: ", 0), 0u);
  bridge->addAction(SdkAction::GetObjectAction([](const std::string& k, int, const std::string&) {
    // An int in the std::any is an answer of the wrong kind and becomes a Java error; an empty
    // std::any means no answer and reaches Java as null.
    return k == "plain" ? std::any(5) : std::any();
  }));
  EXPECT_EQ(text(sdk("getObjectOrError", {std::string("plain"), 1})),
            "error: AndroidCall.GetObject: the answer for plain is not a Java object");
  EXPECT_EQ(text(sdk("getObjectOrError", {std::string("other"), 1})), "null");
}

}  // namespace
