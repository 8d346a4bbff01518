#pragma once
// The HTTP client: libcurl's multi interface, driven once a frame from the engine's Input stage,
// without threads. Requests overlap; each result is delivered on the main thread.
//
// When a callback runs: in HttpClient::poll, which the engine calls in the frame's Input stage,
// right after the main-thread queue drains and before pending starts and updates. A request sent
// in frame N is delivered no earlier than frame N+1 (also when it fails at once, e.g. a bad
// address), never inside send. A routine waiting with waitFor resumes in the frame of delivery.
//
// TLS peers and host names are always verified; there is no switch that turns this off.
#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Routine.h"
#include "engine/net/HttpHandle.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResponse.h"

namespace eng {

class Engine;

class HttpClient {
 public:
  // Starts a request. The callback runs exactly once, from poll on a later frame, unless the
  // request is cancelled first. The first send hooks poll into the current engine's Input stage
  // (from the next main-thread queue drain, so it is safe to call from inside a frame).
  static std::shared_ptr<HttpHandle> send(HttpRequest request, HttpHandle::Callback done = {});

  // The CA bundle to trust instead of the system's (the local test back-end's CA); "" restores
  // the system's. Kept across engine resets, as it is a setting.
  static void setCaFile(std::string path);
  static const std::string& caFile();

  // Moves every transfer on and delivers the finished ones. The engine calls it once a frame.
  static void poll();
  // Adds poll to the engine's Input stage now; call outside a frame (start-up). send does it lazily.
  static void install(Engine& engine);

  // Requests sent and not yet delivered or cancelled.
  static std::size_t active();
  // Cancels every request (no callbacks run). The engine runs it when an engine is made or ends.
  static void reset();

 private:
  friend class HttpHandle;
  static void cancel(HttpHandle* handle);
  static void markCancelled(HttpHandle& handle);  // done, cancelled, callback dropped
};

// co_await eng::waitFor(handle) inside a routine: resumes once the request is done or cancelled.
WaitCondition waitFor(std::shared_ptr<HttpHandle> handle);

}  // namespace eng
