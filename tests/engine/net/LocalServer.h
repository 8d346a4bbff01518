#pragma once
// Test helpers: a real HTTP or HTTPS server on 127.0.0.1 (cpp-httplib, answering in its own
// threads), certificates made on the spot, and a frame pump for waiting on replies.
#include <httplib.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace nettest {

// A CA and a server certificate signed by it, as PEM files in a folder.
struct Certificates {
  std::string caFile;
  std::string certFile;
  std::string keyFile;
};
// `altNames` is the server's subjectAltName list, e.g. "IP:127.0.0.1,DNS:localhost".
Certificates makeCertificates(const std::filesystem::path& dir, const std::string& altNames);

class LocalServer {
 public:
  LocalServer();                                  // plain HTTP
  explicit LocalServer(const Certificates& tls);  // HTTPS with that certificate
  ~LocalServer();
  LocalServer(const LocalServer&) = delete;
  LocalServer& operator=(const LocalServer&) = delete;

  httplib::Server& routes() { return *server_; }
  // Starts listening; call after adding routes.
  void start();
  int port() const { return port_; }
  std::string url(const std::string& path) const;

 private:
  std::unique_ptr<httplib::Server> server_;
  std::thread thread_;
  std::string scheme_;
  int port_ = 0;
};

// A TCP port on 127.0.0.1 that refuses connections: bound, never listening, closed with the object.
class RefusingPort {
 public:
  RefusingPort();
  ~RefusingPort();
  int port() const { return port_; }

 private:
  int fd_ = -1;
  int port_ = 0;
};

// Accepts one connection on 127.0.0.1, keeps the raw request head, answers 200 with no body.
class RawCapture {
 public:
  RawCapture();
  ~RawCapture();
  int port() const { return port_; }
  // The request line and headers as received; empty until a request came in.
  std::string head();

 private:
  int fd_ = -1;
  int port_ = 0;
  std::thread thread_;
  std::mutex mutex_;
  std::string head_;
};

}  // namespace nettest
