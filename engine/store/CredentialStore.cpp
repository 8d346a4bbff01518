/*
 * Keeps named secrets in the desktop keyring through libsecret, or in a process-wide map when the
 * keyring fails. Each public call locks the one shared state and, except for reset(), asks
 * backend(), which probes the service on first use and remembers the answer. An error in set() or
 * get() moves the store to memory until reset(); nothing already in the keyring is copied over.
 */
#include "engine/store/CredentialStore.h"

#include <libsecret/secret.h>
#include <string.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <mutex>
#include <thread>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace eng {
namespace {

// Secrets are matched by the "name" attribute and, with SECRET_SCHEMA_NONE, by the schema name
// too, so renaming the schema would hide those already stored. The null entry ends the attribute
// list.
const SecretSchema kSchema = {
    "org.plumegala.Credential",
    SECRET_SCHEMA_NONE,
    {{"name", SECRET_SCHEMA_ATTRIBUTE_STRING}, {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING}},
    0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};

// A keyring call that does not answer in time is cancelled, so a stuck service never hangs the game.
constexpr auto kCallTimeout = std::chrono::milliseconds(2000);

enum class Backend { Unknown, Service, Memory };

// explicit_bzero is used because a compiler may drop a plain memset on memory that is not read
// again.
void wipe(std::string& s) {
  if (!s.empty()) explicit_bzero(s.data(), s.size());
  s.clear();
}

struct CredentialState {
  std::mutex mutex;
  Backend backend = Backend::Unknown;
  // std::less<> allows lookups by string_view without building a string.
  std::map<std::string, std::string, std::less<>> memory;
  bool warned = false;

  void clearMemory() {
    for (auto& [name, secret] : memory) wipe(secret);
    memory.clear();
  }
  ~CredentialState() { clearMemory(); }
};

CredentialState& state() {
  static CredentialState s;
  return s;
}

// Registers the reset hook during static initialisation; the value itself is not read.
[[maybe_unused]] const bool g_resetRegistered = [] {
  Engine::addResetHook([] { CredentialStore::reset(); });
  return true;
}();

// Cancels a GCancellable when the call it guards outlives the timeout.
class Deadline {
 public:
  Deadline() : cancellable_(g_cancellable_new()), watcher_([this] {
    std::unique_lock lock(m_);
    // The predicate covers a call that ends before this thread starts waiting: done_ is already
    // true and nothing is cancelled.
    if (!cv_.wait_for(lock, kCallTimeout, [this] { return done_; })) g_cancellable_cancel(cancellable_);
  }) {}
  // done_ is set under the lock so the watcher cannot miss it between its check and its sleep. The
  // join must precede the unref, as the watcher may still be cancelling.
  ~Deadline() {
    {
      std::lock_guard lock(m_);
      done_ = true;
    }
    cv_.notify_one();
    watcher_.join();
    g_object_unref(cancellable_);
  }
  GCancellable* get() const { return cancellable_; }

 private:
  GCancellable* cancellable_;
  std::mutex m_;
  std::condition_variable cv_;
  bool done_ = false;
  // Declared last so that the mutex, condition and flag exist before the thread that uses them
  // starts.
  std::thread watcher_;
};

// Frees the error and nulls the caller's pointer. A null error gives "unknown error", which covers
// a store call that fails without setting one.
std::string takeError(GError*& error) {
  std::string text = error && error->message ? error->message : "unknown error";
  if (error) g_error_free(error);
  error = nullptr;
  return text;
}

// Without a session bus address and without the usual bus socket, libsecret can only fail (or try
// to start a bus of its own); skip it at once.
bool sessionBusLikely() {
  if (const char* a = std::getenv("DBUS_SESSION_BUS_ADDRESS"); a && *a) return true;
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  std::error_code ec;
  // The overload with ec does not throw; a path that cannot be checked counts as no bus.
  return runtime && *runtime && std::filesystem::exists(std::filesystem::path(runtime) / "bus", ec);
}

void useMemory(CredentialState& s, std::string_view why) {
  s.backend = Backend::Memory;
  if (!s.warned) {
    s.warned = true;
    Log::warning("Secret Service not reachable (" + std::string(why) +
                 "); credentials are kept in memory for this session only");
  }
}

// The caller must hold s.mutex. The probe's result does not matter, only whether an error came
// back: a lookup that finds nothing sets none, and so proves that the service answers.
Backend backend(CredentialState& s) {
  if (s.backend != Backend::Unknown) return s.backend;
  if (!sessionBusLikely()) {
    useMemory(s, "no session bus");
    return s.backend;
  }
  GError* error = nullptr;
  Deadline deadline;
  gchar* found = secret_password_lookup_sync(&kSchema, deadline.get(), &error, "name", "plume-gala-probe", nullptr);
  if (found) secret_password_free(found);
  if (error)
    useMemory(s, takeError(error));
  else
    s.backend = Backend::Service;
  return s.backend;
}

}  // namespace

bool CredentialStore::set(std::string_view name, std::string_view secret) {
  CredentialState& s = state();
  std::lock_guard lock(s.mutex);
  const std::string key(name);
  if (backend(s) == Backend::Service) {
    std::string value(secret);
    const std::string label = "Plume Gala: " + key;
    GError* error = nullptr;
    Deadline deadline;
    const gboolean ok = secret_password_store_sync(&kSchema, SECRET_COLLECTION_DEFAULT, label.c_str(), value.c_str(),
                                                   deadline.get(), &error, "name", key.c_str(), nullptr);
    wipe(value);
    if (ok && !error) return true;
    // Falls through to the map, so the secret is still kept for this session.
    useMemory(s, takeError(error));
  }
  auto it = s.memory.find(key);
  if (it != s.memory.end()) {
    // Wiped first, because assign may move to a new buffer and release the old one with its
    // contents.
    wipe(it->second);
    it->second.assign(secret);
  } else {
    s.memory.emplace(key, std::string(secret));
  }
  return true;
}

std::optional<std::string> CredentialStore::get(std::string_view name) {
  CredentialState& s = state();
  std::lock_guard lock(s.mutex);
  if (backend(s) == Backend::Service) {
    const std::string key(name);
    GError* error = nullptr;
    Deadline deadline;
    gchar* found = secret_password_lookup_sync(&kSchema, deadline.get(), &error, "name", key.c_str(), nullptr);
    if (!error) {
      // Null without an error means the service answered and holds no such secret, so the map is
      // not consulted.
      if (!found) return std::nullopt;
      std::string out(found);
      secret_password_free(found);  // wipes the copy
      return out;
    }
    if (found) secret_password_free(found);
    useMemory(s, takeError(error));
  }
  auto it = s.memory.find(name);
  if (it == s.memory.end()) return std::nullopt;
  return it->second;
}

bool CredentialStore::remove(std::string_view name) {
  CredentialState& s = state();
  std::lock_guard lock(s.mutex);
  // The map is cleared of the name whichever backend is in use, so a copy there goes even if the
  // service then fails.
  if (auto it = s.memory.find(name); it != s.memory.end()) {
    wipe(it->second);
    s.memory.erase(it);
  }
  if (backend(s) == Backend::Service) {
    const std::string key(name);
    GError* error = nullptr;
    Deadline deadline;
    secret_password_clear_sync(&kSchema, deadline.get(), &error, "name", key.c_str(), nullptr);
    // Only the error decides: a false result without one just means that nothing matched. Unlike
    // set() and get(), a failure here does not switch the backend.
    if (error) {
      Log::warning("Secret Service: cannot remove credential " + key + ": " + takeError(error));
      return false;
    }
  }
  return true;
}

void CredentialStore::reset() {
  CredentialState& s = state();
  std::lock_guard lock(s.mutex);
  s.clearMemory();
  // The next use looks for the service again (the environment may differ between tests).
  s.backend = Backend::Unknown;
  s.warned = false;
}

bool CredentialStore::usingFallback() {
  CredentialState& s = state();
  std::lock_guard lock(s.mutex);
  return backend(s) == Backend::Memory;
}

}  // namespace eng
