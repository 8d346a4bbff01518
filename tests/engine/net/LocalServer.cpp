/*
 * Provides the local peers for the network tests: an HTTP or HTTPS server, a port that refuses
 * connections, a one-shot raw listener, and freshly signed certificates. Each peer binds port 0 or
 * an equivalent, so the system picks a free port and tests do not collide. The server and the raw
 * listener work on their own threads, which their destructors wake and join.
 */
#include "tests/engine/net/LocalServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <stdexcept>

namespace nettest {
namespace {

void addExtension(X509* cert, X509* issuer, int nid, const char* value) {
  X509V3_CTX ctx;
  X509V3_set_ctx_nodb(&ctx);
  // The issuer and subject given here are what the key identifier extensions read their keys from.
  X509V3_set_ctx(&ctx, issuer, cert, nullptr, nullptr, 0);
  X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
  if (!ext) throw std::runtime_error("bad certificate extension");
  X509_add_ext(cert, ext, -1);
  X509_EXTENSION_free(ext);
}

X509* newCertificate(EVP_PKEY* key, const char* commonName, long serial) {
  X509* cert = X509_new();
  // X.509 counts versions from zero, so 2 means v3, the version that allows extensions.
  X509_set_version(cert, 2);
  ASN1_INTEGER_set(X509_get_serialNumber(cert), serial);
  // Valid from an hour ago until seven days from now.
  X509_gmtime_adj(X509_getm_notBefore(cert), -3600);
  X509_gmtime_adj(X509_getm_notAfter(cert), 7 * 24 * 3600);
  X509_set_pubkey(cert, key);
  X509_NAME_add_entry_by_txt(X509_get_subject_name(cert), "CN", MBSTRING_ASC,
                             reinterpret_cast<const unsigned char*>(commonName), -1, -1, 0);
  return cert;
}

void writePem(const std::filesystem::path& path, X509* cert, EVP_PKEY* key) {
  FILE* f = std::fopen(path.c_str(), "w");
  if (!f) throw std::runtime_error("cannot write " + path.string());
  if (cert) PEM_write_X509(f, cert);
  if (key) PEM_write_PrivateKey(f, key, nullptr, nullptr, 0, nullptr, nullptr);
  std::fclose(f);
}

}  // namespace

Certificates makeCertificates(const std::filesystem::path& dir, const std::string& altNames) {
  std::filesystem::create_directories(dir);
  EVP_PKEY* caKey = EVP_EC_gen("P-256");
  X509* ca = newCertificate(caKey, "Local Test CA", 1);
  // Issuer and subject are the same, which makes this a self-signed root.
  X509_set_issuer_name(ca, X509_get_subject_name(ca));
  addExtension(ca, ca, NID_basic_constraints, "critical,CA:TRUE");
  addExtension(ca, ca, NID_key_usage, "critical,keyCertSign,cRLSign");
  // Must be in place before the server certificate is built, because its "keyid:always" extension
  // copies this identifier from the CA.
  addExtension(ca, ca, NID_subject_key_identifier, "hash");
  // Signing comes last: the signature covers the extensions, so a later addition would invalidate
  // it.
  X509_sign(ca, caKey, EVP_sha256());

  EVP_PKEY* key = EVP_EC_gen("P-256");
  X509* cert = newCertificate(key, "local test server", 2);
  X509_set_issuer_name(cert, X509_get_subject_name(ca));
  addExtension(cert, ca, NID_basic_constraints, "CA:FALSE");
  addExtension(cert, ca, NID_subject_alt_name, altNames.c_str());
  addExtension(cert, ca, NID_ext_key_usage, "serverAuth");
  addExtension(cert, ca, NID_authority_key_identifier, "keyid:always");
  // Signed with the CA's key, not the certificate's own, which is what links it to ca.pem.
  X509_sign(cert, caKey, EVP_sha256());

  Certificates out{(dir / "ca.pem").string(), (dir / "server.pem").string(), (dir / "server.key").string()};
  writePem(out.caFile, ca, nullptr);
  writePem(out.certFile, cert, nullptr);
  writePem(out.keyFile, nullptr, key);
  X509_free(cert);
  X509_free(ca);
  EVP_PKEY_free(key);
  EVP_PKEY_free(caKey);
  return out;
}

LocalServer::LocalServer() : server_(std::make_unique<httplib::Server>()), scheme_("http") {}

LocalServer::LocalServer(const Certificates& tls)
    : server_(std::make_unique<httplib::SSLServer>(tls.certFile.c_str(), tls.keyFile.c_str())), scheme_("https") {
  if (!server_->is_valid()) throw std::runtime_error("the TLS server did not accept its certificate");
}

LocalServer::~LocalServer() {
  server_->stop();
  // The thread exists only if start() was called.
  if (thread_.joinable()) thread_.join();
}

void LocalServer::start() {
  // Short waits on idle or failed connections keep the server's shutdown quick.
  server_->set_read_timeout(1, 0);
  server_->set_keep_alive_timeout(1);
  // Binding happens before the thread starts, so the port is known to url() as soon as start()
  // returns.
  port_ = server_->bind_to_any_port("127.0.0.1");
  if (port_ <= 0) throw std::runtime_error("cannot bind a test port");
  thread_ = std::thread([this] { server_->listen_after_bind(); });
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  // Waits for the accept loop to run, for five seconds at most.
  while (!server_->is_running() && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

std::string LocalServer::url(const std::string& path) const {
  return scheme_ + "://127.0.0.1:" + std::to_string(port_) + path;
}

RefusingPort::RefusingPort() {
  fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // Zero asks the system for a free port; getsockname below tells which one it chose.
  addr.sin_port = 0;
  if (fd_ < 0 || ::bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0)
    throw std::runtime_error("cannot bind a refusing port");
  socklen_t len = sizeof addr;
  ::getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
  port_ = ntohs(addr.sin_port);
}

RefusingPort::~RefusingPort() {
  if (fd_ >= 0) ::close(fd_);
}

RawCapture::RawCapture() {
  fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (fd_ < 0 || ::bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(fd_, 1) != 0)
    throw std::runtime_error("cannot listen on a capture port");
  socklen_t len = sizeof addr;
  ::getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
  port_ = ntohs(addr.sin_port);
  thread_ = std::thread([this] {
    const int conn = ::accept(fd_, nullptr, nullptr);
    if (conn < 0) return;
    std::string got;
    char buf[4096];
    // The head may arrive in several pieces, so reading goes on until the blank line that ends it,
    // or until the peer closes or an error occurs.
    while (got.find("\r\n\r\n") == std::string::npos) {
      const ssize_t n = ::recv(conn, buf, sizeof buf, 0);
      if (n <= 0) break;
      got.append(buf, static_cast<std::size_t>(n));
    }
    {
      // Stored before the reply is sent, so a test that has its response also finds the head
      // complete.
      std::lock_guard lock(mutex_);
      // Leaves out the blank line and the last header's own line break.
      head_ = got.substr(0, got.find("\r\n\r\n"));
    }
    const std::string reply = "HTTP/1.1 200 OK\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
    ::send(conn, reply.data(), reply.size(), MSG_NOSIGNAL);
    ::close(conn);
  });
}

RawCapture::~RawCapture() {
  ::shutdown(fd_, SHUT_RDWR);  // wakes a pending accept
  // The thread uses the listening socket, so it has to end before that is closed.
  if (thread_.joinable()) thread_.join();
  ::close(fd_);
}

std::string RawCapture::head() {
  std::lock_guard lock(mutex_);
  return head_;
}

}  // namespace nettest
