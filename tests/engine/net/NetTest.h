#pragma once
// A fresh engine per test whose frames run on real time, for waiting on a real server.
#include <chrono>
#include <functional>
#include <thread>

#include "engine/net/HttpClient.h"
#include "tests/support/EngineFixture.h"

namespace nettest {

class NetTest : public pgtest::EngineTest {
 protected:
  void TearDown() override {
    eng::HttpClient::setCaFile("");
    pgtest::EngineTest::TearDown();
  }
  // Runs frames (1 ms apart) until the condition holds or the deadline passes; true if it held.
  bool pumpUntil(const std::function<bool()>& condition, double seconds = 15) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!condition()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      engine->frame(1.0f / 60);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }
};

}  // namespace nettest
