// plume-backend: the local account and payment back-end for playing and testing on this machine.
//   plume-backend --data-dir DIR [--port N] [--delay N] [--http500] [--malformed]
//                 [--data object|text|aes] [--wrong-code] [--drop]
//                 [--repeat-listed] [--claim-twice] [--drop-after-claim]
#include <csignal>
#include <fstream>
#include <iostream>
#include <string>
#include <thread>

#include "tools/backend/BackendServer.h"

namespace {
// A signal may interrupt main at any point, so the handler writes just this flag, of the type the
// standard allows for that, and the shutdown itself runs in main.
volatile std::sig_atomic_t g_stop = 0;
void onSignal(int) { g_stop = 1; }
}  // namespace

// Exits with 2 for a bad command line, 1 when the server does not start, and 0 after SIGINT or
// SIGTERM has ended the wait loop.
int main(int argc, char** argv) {
  backend::BackendServer server;
  backend::BackendServer::Options options;
  options.keysFile = PG_SOURCE_DIR "/config/account_keys.json";
  options.privateKeyFile = PG_SOURCE_DIR "/tools/backend/keys/rsa_private.pem";
  options.assetsDir = PG_SOURCE_DIR "/assets";
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    // Advances i past the value it returns, so the loop does not read it as an option. The next
    // argument is taken whatever it looks like: "--data-dir --drop" makes "--drop" the directory.
    auto value = [&]() -> std::string {
      if (i + 1 >= argc) {
        std::cerr << "plume-backend: " << a << " needs a value\n";
        std::exit(2);
      }
      return argv[++i];
    };
    // std::stoi throws on text with no leading number and on one outside int's range; both end in
    // the catch below, which names the option.
    try {
      if (a == "--data-dir") options.dataDir = value();
      else if (a == "--port") options.port = std::stoi(value());
      else if (a == "--delay") server.switches.delaySeconds = std::stoi(value());
      else if (a == "--http500") server.switches.http500 = true;
      else if (a == "--malformed") server.switches.malformed = true;
      else if (a == "--wrong-code") server.switches.wrongCode = true;
      else if (a == "--drop") server.switches.drop = true;
      else if (a == "--repeat-listed") server.paymentSwitches.repeatListed = true;
      else if (a == "--claim-twice") server.paymentSwitches.claimTwice = true;
      else if (a == "--drop-after-claim") server.paymentSwitches.dropClaimReplies = 1;
      else if (a == "--data") {
        const std::string kind = value();
        if (kind == "object") server.switches.dataKind = 0;
        else if (kind == "text") server.switches.dataKind = 1;
        else if (kind == "aes") server.switches.dataKind = 2;
        else throw std::invalid_argument(kind);
      } else {
        std::cerr << "plume-backend: unknown option " << a << "\n";
        return 2;
      }
    } catch (const std::exception&) {
      std::cerr << "plume-backend: bad value for " << a << "\n";
      return 2;
    }
  }
  // Checked after the loop, so the options may come in any order.
  if (options.dataDir.empty()) {
    std::cerr << "usage: plume-backend --data-dir DIR [--port N] [--delay N] [--http500] [--malformed]"
                 " [--data object|text|aes] [--wrong-code] [--drop]"
                 " [--repeat-listed] [--claim-twice] [--drop-after-claim]\n";
    return 2;
  }
  std::string error;
  if (!server.start(options, error)) {
    std::cerr << "plume-backend: " << error << "\n";
    return 1;
  }
  // Scripts read the port from here once the server listens.
  std::ofstream(options.dataDir / "port") << server.port() << "\n";
  // Installed once the server has started: until then either signal has its default effect and
  // ends the process. Afterwards the loop notices the flag at its next wake, about 100 ms later at
  // most.
  std::signal(SIGINT, onSignal);
  std::signal(SIGTERM, onSignal);
  while (!g_stop) std::this_thread::sleep_for(std::chrono::milliseconds(100));
  server.stop();
  return 0;
}
