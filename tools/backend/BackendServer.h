#pragma once
// The local account and payment back-end: cpp-httplib's TLS server on 127.0.0.1 speaking the
// game's account endpoints (plain JSON) and the balance load and upload (encrypted form), over
// SQLite. Test switches change how it answers.
#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "tools/backend/BackendCerts.h"
#include "tools/backend/BackendCrypto.h"
#include "tools/backend/BackendStore.h"
#include "tools/backend/PaymentStore.h"

namespace httplib {
class SSLServer;
struct Request;
struct Response;
}  // namespace httplib

namespace backend {

// How the data member of a plain reply travels.
enum class DataKind { Object = 0, JsonText = 1, AesText = 2 };

struct BackendSwitches {
  std::atomic<int> delaySeconds{0};      // wait this long before answering
  std::atomic<bool> http500{false};      // answer HTTP 500 with a JSON body
  std::atomic<bool> malformed{false};    // answer 200 with a body that is not JSON
  std::atomic<int> dataKind{0};          // a DataKind
  std::atomic<bool> wrongCode{false};    // every password reset answers "wrong secure code"
  std::atomic<bool> drop{false};         // drop the connection without an answer
};

// How the payment endpoints misbehave for tests.
struct PaymentSwitches {
  std::atomic<bool> repeatListed{false};  // the reward list names every order twice
  std::atomic<bool> claimTwice{false};    // the claim reply names every claimed order twice
  std::atomic<int> dropClaimReplies{0};   // this many claims are recorded, then dropped unanswered
};

class BackendServer {
 public:
  struct Options {
    std::filesystem::path dataDir;         // database and CA live here
    int port = 0;                          // 0: any free port
    std::filesystem::path keysFile;        // the shared keys (config/account_keys.json)
    std::filesystem::path privateKeyFile;  // the RSA private key of the form's vector
    std::filesystem::path assetsDir;       // the game's assets: the payment channels' icons
  };

  BackendServer();
  ~BackendServer();
  BackendServer(const BackendServer&) = delete;
  BackendServer& operator=(const BackendServer&) = delete;

  // Opens the store, makes the CA at first start, binds 127.0.0.1 and answers on a thread of its
  // own. False with `error` when any of that fails.
  bool start(const Options& options, std::string& error);
  void stop();

  int port() const { return port_; }
  std::string url() const { return "https://127.0.0.1:" + std::to_string(port_); }
  const std::filesystem::path& caFile() const { return certs_.caFile; }
  BackendStore& store() { return store_; }
  PaymentStore& payments() { return payments_; }

  BackendSwitches switches;
  PaymentSwitches paymentSwitches;
  // Where the server's log lines go (stderr by default); set before start.
  std::function<void(const std::string&)> log;

 private:
  void routes();
  void paymentRoutes();  // BackendPayment.cpp
  void rewardRoutes();
  void payPageRoutes();
  void plain(const std::string& path, std::function<void(const nlohmann::json& request, httplib::Response&)> handler);
  void form(const std::string& path, std::function<void(const nlohmann::json& request, httplib::Response&)> handler);
  // Sends {code, message, data}; applies the switches.
  void answer(httplib::Response& res, int code, const std::string& message, const nlohmann::json& data);
  void answerForm(httplib::Response& res, int code, const std::string& message, const std::string& plainData);
  bool applyFailureSwitches(httplib::Response& res);
  void say(const std::string& line);

  std::unique_ptr<httplib::SSLServer> server_;
  std::unique_ptr<BackendCrypto> crypto_;
  BackendStore store_;
  PaymentStore payments_;
  BackendCerts certs_;
  std::filesystem::path assetsDir_;
  std::thread thread_;
  int port_ = 0;
};

}  // namespace backend
