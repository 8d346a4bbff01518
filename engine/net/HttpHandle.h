#pragma once
// The shared state of one request: the game keeps it to see whether the reply is in, to read it,
// or to cancel. The client keeps its own reference until the request ends, so dropping it is fine.
#include <cstdint>
#include <functional>

#include "engine/net/HttpResponse.h"

namespace eng {

class HttpHandle {
 public:
  using Callback = std::function<void(const HttpResponse&)>;

  // True once the response is delivered (the same poll that runs the callback), or once cancelled.
  bool done() const { return done_; }
  bool cancelled() const { return cancelled_; }
  // Empty (ok false, status 0) until done().
  const HttpResponse& response() const { return response_; }
  // Stops the transfer; the callback will not run. Does nothing once done.
  void cancel();

 private:
  friend class HttpClient;
  Callback callback_;
  HttpResponse response_;
  std::int64_t sentFrame_ = 0;
  bool done_ = false;
  bool cancelled_ = false;
};

}  // namespace eng
