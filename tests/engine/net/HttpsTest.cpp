/*
 * Checks that an HTTPS request succeeds only if the server's certificate is signed by the chosen
 * CA and names the host asked for. Each case sets the CA file, fetches from one of two local TLS
 * servers and expects either the reply or a Tls failure. The CA file is a client-wide setting,
 * which the base fixture resets after the test.
 */
#include <gtest/gtest.h>

#include "engine/net/HttpClient.h"
#include "tests/engine/net/LocalServer.h"
#include "tests/engine/net/NetTest.h"

namespace {

using eng::HttpClient;
using eng::HttpFailure;

class HttpsTest : public nettest::NetTest {
 protected:
  // Serves "secure hello" over TLS with a certificate for the given names.
  std::unique_ptr<nettest::LocalServer> serve(const nettest::Certificates& certs) {
    auto server = std::make_unique<nettest::LocalServer>(certs);
    server->routes().Get("/hello", [](const httplib::Request&, httplib::Response& res) {
      res.set_content("secure hello", "text/plain");
    });
    server->start();
    return server;
  }
  eng::HttpResponse fetch(const std::string& url) {
    auto h = HttpClient::send({.url = url, .timeoutSeconds = 10});
    EXPECT_TRUE(pumpUntil([&] { return h->done(); }));
    return h->response();
  }
  pgtest::TempDir dir;
};

TEST_F(HttpsTest, PeerAndHostNameAreVerifiedAgainstTheNamedCa) {
  const auto good = nettest::makeCertificates(dir.path() / "good", "IP:127.0.0.1,DNS:localhost");
  const auto otherHost = nettest::makeCertificates(dir.path() / "other", "DNS:elsewhere.test");
  auto goodServer = serve(good);
  auto otherServer = serve(otherHost);
  struct Case {
    const char* name;
    const nettest::LocalServer& server;
    std::string caFile;
    bool ok;
  } cases[] = {
      {"trusted CA", *goodServer, good.caFile, true},
      {"system CAs only", *goodServer, "", false},
      {"certificate for another host", *otherServer, otherHost.caFile, false},
      {"CA of another server", *goodServer, otherHost.caFile, false},
      {"missing CA file", *goodServer, (dir.path() / "absent.pem").string(), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    HttpClient::setCaFile(c.caFile);
    const auto r = fetch(c.server.url("/hello"));
    EXPECT_EQ(r.ok, c.ok) << r.error;
    if (c.ok) {
      EXPECT_EQ(r.status, 200);
      EXPECT_EQ(r.body, "secure hello");
    } else {
      EXPECT_EQ(r.failure, HttpFailure::Tls) << r.error;
      // The handshake fails before any HTTP is exchanged, so no status or body exists.
      EXPECT_EQ(r.status, 0);
      EXPECT_EQ(r.body, "");
      EXPECT_FALSE(r.error.empty());
    }
  }
}

}  // namespace
