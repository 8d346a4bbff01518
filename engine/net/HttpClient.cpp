#include "engine/net/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <cmath>
#include <exception>
#include <filesystem>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/Time.h"
#include "engine/net/NoCase.h"

namespace eng {
namespace {

constexpr long kMaxRedirects = 5;
constexpr const char* kUserAgent = "plume-gala/1.0";

// One request in flight: the curl handle and everything it points into.
struct Transfer {
  std::shared_ptr<HttpHandle> handle;
  std::string body;  // curl reads the POST body from here, so it lives as long as the handle
  CURL* easy = nullptr;
  CURLM* multi = nullptr;
  curl_slist* headers = nullptr;
  char errorText[CURL_ERROR_SIZE] = {};
  HttpResponse response;  // filled by the write and header callbacks

  ~Transfer() {
    if (easy) {
      if (multi) curl_multi_remove_handle(multi, easy);
      curl_easy_cleanup(easy);
    }
    curl_slist_free_all(headers);
  }
};

struct Finished {
  std::shared_ptr<HttpHandle> handle;
  HttpResponse response;
};

struct ClientState {
  CURLM* multi = nullptr;
  std::vector<std::unique_ptr<Transfer>> running;
  std::vector<Finished> finished;    // waiting for a frame after the one they were sent in
  std::vector<Finished> delivering;  // the batch whose callbacks poll is running
  std::string caFile;
  bool hookAdded = false;
  bool posted = false;  // the step that adds poll to the engine is queued
  bool added = false;   // poll is a system of the current engine
  bool polling = false;
  std::uint64_t generation = 0;  // bumped by every reset, so a stale queued step does nothing

  ClientState() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi = curl_multi_init();
  }
  ~ClientState() {
    running.clear();
    if (multi) curl_multi_cleanup(multi);
    curl_global_cleanup();
  }
};

ClientState& state() {
  static ClientState s;
  return s;
}

HttpResponse failed(HttpFailure failure, std::string error) {
  HttpResponse r;
  r.failure = failure;
  r.error = std::move(error);
  return r;
}

bool isTokenChar(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || std::string_view("!#$%&'*+-.^_`|~").find(c) != std::string_view::npos;
}

bool isToken(std::string_view s) { return !s.empty() && std::all_of(s.begin(), s.end(), isTokenChar); }

bool hasLineBreak(std::string_view s) { return s.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos; }

// Why the request cannot go out as given; empty when it can.
std::string problemWith(const HttpRequest& r) {
  if (r.url.empty()) return "Invalid request: empty address";
  if (!startsWithNoCase(r.url, "http://") && !startsWithNoCase(r.url, "https://"))
    return "Invalid request: only http and https addresses are supported";
  if (!isToken(r.method)) return "Invalid request: bad method";
  for (const auto& [name, value] : r.headers) {
    if (!isToken(name)) return "Invalid request: bad header name";
    if (hasLineBreak(value)) return "Invalid request: line break in header " + name;
  }
  return {};
}

bool hasHeader(const HttpRequest& r, std::string_view name) {
  for (const auto& [key, value] : r.headers)
    if (equalsNoCase(key, name)) return true;
  return false;
}

std::string_view trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n')) s.remove_suffix(1);
  return s;
}

std::size_t onBody(char* data, std::size_t size, std::size_t count, void* user) {
  static_cast<Transfer*>(user)->response.body.append(data, size * count);
  return size * count;
}

// Each reply (a redirect, a 100 Continue, the final one) starts with its status line; only the
// last reply's headers are kept.
std::size_t onHeader(char* data, std::size_t size, std::size_t count, void* user) {
  auto& headers = static_cast<Transfer*>(user)->response.headers;
  const std::string_view raw(data, size * count);
  if (raw.starts_with("HTTP/")) {
    headers.clear();
  } else if ((raw.starts_with(" ") || raw.starts_with("\t")) && !headers.empty()) {
    const std::string_view more = trim(raw);  // an old-style folded continuation line
    if (!more.empty()) headers.back().second.append(" ").append(more);
  } else if (const auto colon = raw.find(':'); colon != std::string_view::npos) {
    headers.emplace_back(std::string(trim(raw.substr(0, colon))), std::string(trim(raw.substr(colon + 1))));
  }
  return size * count;
}

HttpFailure classify(CURLcode code) {
  switch (code) {
    case CURLE_OPERATION_TIMEDOUT: return HttpFailure::Timeout;
    case CURLE_COULDNT_CONNECT:
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY: return HttpFailure::Connect;
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_CRL_BADFILE:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
    case CURLE_SSL_INVALIDCERTSTATUS:
    case CURLE_USE_SSL_FAILED: return HttpFailure::Tls;
    case CURLE_URL_MALFORMAT: return HttpFailure::Invalid;
    default: return HttpFailure::Transport;
  }
}

// Sets up the curl handle; returns the first failing option's text, or empty.
std::string configure(Transfer& t, const HttpRequest& request, std::string method, const std::string& caFile) {
  CURL* e = t.easy;
  CURLcode rc = CURLE_OK;
  const auto set = [&rc](CURLcode result) {
    if (rc == CURLE_OK) rc = result;
  };
  set(curl_easy_setopt(e, CURLOPT_URL, request.url.c_str()));
  set(curl_easy_setopt(e, CURLOPT_PRIVATE, &t));
  set(curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L));
  // Ending a transfer (cancelled, or the app closing) never waits for a name lookup under way.
  set(curl_easy_setopt(e, CURLOPT_QUICK_EXIT, 1L));
  set(curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t.errorText));
  set(curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &onBody));
  set(curl_easy_setopt(e, CURLOPT_WRITEDATA, &t));
  set(curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, &onHeader));
  set(curl_easy_setopt(e, CURLOPT_HEADERDATA, &t));
  set(curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https"));
  set(curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https"));
  set(curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L));
  set(curl_easy_setopt(e, CURLOPT_MAXREDIRS, kMaxRedirects));
  set(curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L));
  set(curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L));
  if (!caFile.empty()) set(curl_easy_setopt(e, CURLOPT_CAINFO, caFile.c_str()));
  if (request.timeoutSeconds > 0) {
    const double ms = std::ceil(request.timeoutSeconds * 1000.0);
    set(curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, ms >= static_cast<double>(LONG_MAX) ? LONG_MAX : static_cast<long>(ms)));
  }
  if (!hasHeader(request, "User-Agent")) set(curl_easy_setopt(e, CURLOPT_USERAGENT, kUserAgent));

  const bool sendsBody = method != "GET" && method != "HEAD";
  if (method == "GET") {
    set(curl_easy_setopt(e, CURLOPT_HTTPGET, 1L));
  } else if (method == "HEAD") {
    set(curl_easy_setopt(e, CURLOPT_NOBODY, 1L));
  } else {
    if (method != "POST") set(curl_easy_setopt(e, CURLOPT_CUSTOMREQUEST, method.c_str()));
    if (method == "POST" || !t.body.empty()) {
      set(curl_easy_setopt(e, CURLOPT_POSTFIELDS, t.body.data()));
      set(curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(t.body.size())));
    }
  }

  for (const auto& [name, value] : request.headers) {
    // "Name;" is curl's way to send a header with an empty value ("Name:" would remove it).
    const std::string line = value.empty() ? name + ";" : name + ": " + value;
    if (curl_slist* grown = curl_slist_append(t.headers, line.c_str()))
      t.headers = grown;
    else
      return "Out of memory";
  }
  // Bodies go at once; waiting for "100 Continue" only costs a round trip.
  if (sendsBody && !hasHeader(request, "Expect")) {
    if (curl_slist* grown = curl_slist_append(t.headers, "Expect:")) t.headers = grown;
  }
  if (t.headers) set(curl_easy_setopt(e, CURLOPT_HTTPHEADER, t.headers));
  return rc == CURLE_OK ? std::string() : std::string(curl_easy_strerror(rc));
}

void ensureInstalled() {
  auto& s = state();
  if (!s.hookAdded) {
    s.hookAdded = true;
    Engine::addResetHook([] { HttpClient::reset(); });
  }
  if (s.added || s.posted || !Engine::exists()) return;
  // Through the queue: send may run inside a frame stage whose system list is being walked.
  s.posted = true;
  MainThreadQueue::post([generation = s.generation] {
    auto& st = state();
    if (st.generation != generation || st.added || !Engine::exists()) return;
    st.added = true;
    Engine::current().addSystem(FrameStage::Input, &HttpClient::poll);
  });
}

// Moves a transfer curl has finished into the delivery list.
void complete(Transfer* t, CURLcode code) {
  auto& s = state();
  HttpResponse r = std::move(t->response);
  long status = 0;
  curl_easy_getinfo(t->easy, CURLINFO_RESPONSE_CODE, &status);
  r.status = status;
  if (code == CURLE_OK) {
    r.ok = status >= 200 && status < 300;
    if (!r.ok) {
      r.failure = HttpFailure::Status;
      r.error = "HTTP " + std::to_string(status);
    }
  } else {
    r.ok = false;
    r.failure = classify(code);
    r.error = t->errorText[0] ? std::string(t->errorText) : std::string(curl_easy_strerror(code));
  }
  s.finished.push_back({t->handle, std::move(r)});
  std::erase_if(s.running, [t](const std::unique_ptr<Transfer>& p) { return p.get() == t; });
}

}  // namespace

std::shared_ptr<HttpHandle> HttpClient::send(HttpRequest request, HttpHandle::Callback done) {
  auto& s = state();
  auto handle = std::make_shared<HttpHandle>();
  handle->callback_ = std::move(done);
  handle->sentFrame_ = Time::frameCount();
  ensureInstalled();

  std::string method = request.method;
  std::transform(method.begin(), method.end(), method.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  request.method = method;
  if (std::string problem = problemWith(request); !problem.empty()) {
    Log::warning("HTTP request not sent: " + problem);
    s.finished.push_back({handle, failed(HttpFailure::Invalid, std::move(problem))});
    return handle;
  }

  auto t = std::make_unique<Transfer>();
  t->handle = handle;
  t->body = std::move(request.body);
  t->easy = curl_easy_init();
  if (!t->easy || !s.multi) {
    s.finished.push_back({handle, failed(HttpFailure::Transport, "Could not create a network request")});
    return handle;
  }
  if (std::string problem = configure(*t, request, method, s.caFile); !problem.empty()) {
    s.finished.push_back({handle, failed(HttpFailure::Invalid, "Invalid request: " + problem)});
    return handle;
  }
  if (CURLMcode mc = curl_multi_add_handle(s.multi, t->easy); mc != CURLM_OK) {
    s.finished.push_back({handle, failed(HttpFailure::Transport, curl_multi_strerror(mc))});
    return handle;
  }
  t->multi = s.multi;
  s.running.push_back(std::move(t));
  return handle;
}

void HttpClient::setCaFile(std::string path) {
  // A CA file that cannot be read makes every https request fail verification, which is safe;
  // the warning says why.
  if (!path.empty() && !std::filesystem::is_regular_file(path))
    Log::warning("HTTP CA file not found: " + path);
  state().caFile = std::move(path);
}

const std::string& HttpClient::caFile() { return state().caFile; }

void HttpClient::poll() {
  auto& s = state();
  if (s.polling) return;  // a callback that polls would deliver out of order
  s.polling = true;

  if (!s.running.empty()) {
    int stillRunning = 0;
    if (const CURLMcode mc = curl_multi_perform(s.multi, &stillRunning); mc != CURLM_OK)
      Log::error(std::string("HTTP transfers stalled: ") + curl_multi_strerror(mc));
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(s.multi, &left)) {
      if (msg->msg != CURLMSG_DONE) continue;
      CURL* easy = msg->easy_handle;
      const CURLcode code = msg->data.result;  // read before the handle goes away
      char* owner = nullptr;
      curl_easy_getinfo(easy, CURLINFO_PRIVATE, &owner);
      if (owner) complete(reinterpret_cast<Transfer*>(owner), code);
    }
  }

  // Results of requests sent in this very frame wait for the next one.
  const bool framed = Engine::exists();
  const auto frame = Time::frameCount();
  std::vector<Finished> waiting;
  for (auto& f : s.finished) {
    if (framed && f.handle->sentFrame_ >= frame)
      waiting.push_back(std::move(f));
    else
      s.delivering.push_back(std::move(f));
  }
  s.finished = std::move(waiting);

  for (std::size_t i = 0; i < s.delivering.size(); ++i) {
    HttpHandle& h = *s.delivering[i].handle;
    if (h.done_) continue;  // cancelled by an earlier callback of this batch
    h.response_ = std::move(s.delivering[i].response);
    h.done_ = true;
    HttpHandle::Callback callback = std::move(h.callback_);
    h.callback_ = nullptr;
    if (!callback) continue;
    try {
      callback(h.response_);
    } catch (const std::exception& e) {
      Log::exception(std::string("HTTP callback failed: ") + e.what());
    } catch (...) {
      Log::exception("HTTP callback failed with an unknown exception");
    }
  }
  s.delivering.clear();
  s.polling = false;
}

void HttpClient::install(Engine& engine) {
  auto& s = state();
  ensureInstalled();
  if (s.added) return;
  s.added = true;
  engine.addSystem(FrameStage::Input, &HttpClient::poll);
}

std::size_t HttpClient::active() {
  const auto& s = state();
  std::size_t n = s.running.size() + s.finished.size();
  for (const auto& f : s.delivering)
    if (!f.handle->done_) ++n;
  return n;
}

void HttpClient::reset() {
  auto& s = state();
  for (auto& t : s.running) markCancelled(*t->handle);
  for (auto& f : s.finished) markCancelled(*f.handle);
  for (auto& f : s.delivering) markCancelled(*f.handle);
  s.running.clear();
  s.finished.clear();
  // A fresh multi handle drops the kept-alive connections, so nothing lingers into the next engine.
  if (s.multi) curl_multi_cleanup(s.multi);
  s.multi = curl_multi_init();
  s.posted = false;
  s.added = false;
  ++s.generation;
}

void HttpClient::cancel(HttpHandle* handle) {
  if (!handle || handle->done_) return;
  auto& s = state();
  markCancelled(*handle);
  std::erase_if(s.running, [handle](const std::unique_ptr<Transfer>& t) { return t->handle.get() == handle; });
  std::erase_if(s.finished, [handle](const Finished& f) { return f.handle.get() == handle; });
}

void HttpClient::markCancelled(HttpHandle& h) {
  if (h.done_) return;
  h.response_ = failed(HttpFailure::Cancelled, "Cancelled");
  h.done_ = true;
  h.cancelled_ = true;
  h.callback_ = nullptr;
}

WaitCondition waitFor(std::shared_ptr<HttpHandle> handle) {
  return until([handle = std::move(handle)] { return !handle || handle->done(); });
}

}  // namespace eng
