/*
 * Tracks where a load is reading (file, JSON path, scope) and queues the work that needs a
 * finished tree. Readers step into the JSON with `at`, whose guard pops the path again, and report
 * through `fail`, which puts that path in the message. `defer` stores a copy of the current
 * position with its step; `resolveSince` later swaps that position in, runs the step and swaps the
 * caller's back, so a late error still names the place that queued it.
 */
#include "engine/data/LoadContext.h"

#include "engine/core/GameObject.h"
#include "engine/data/JsonText.h"

namespace eng {

// In a scene the first segment picks a root: "ui/panel" looks for "panel" below a root named "ui".
// Roots may share a name, so a miss below one goes on to the next.
GameObject* LoadContext::Scope::find(std::string_view path) const {
  if (roots.empty()) return nullptr;
  if (path.starts_with("./")) path.remove_prefix(2);
  if (isTemplate) {
    if (path.empty() || path == ".") return roots.front();
    return roots.front()->find(path);
  }
  const auto slash = path.find('/');
  const std::string_view first = path.substr(0, slash);
  for (GameObject* r : roots) {
    if (r->name != first) continue;
    if (slash == std::string_view::npos) return r;
    if (GameObject* g = r->find(path.substr(slash + 1))) return g;
  }
  return nullptr;
}

LoadContext::LoadContext(std::string file) : file_(std::move(file)), scope_(std::make_shared<Scope>()) {}

bool LoadContext::fail(std::string_view message) {
  if (error_.empty()) {
    const std::string where = jsonPath();
    error_ = file_ + ": " + (where.empty() ? std::string() : where + ": ") + std::string(message);
  }
  return false;
}

std::string LoadContext::jsonPath() const {
  std::string out;
  for (const auto& s : path_) {
    if (!out.empty() && s.front() != '[') out += '.';
    out += s;
  }
  return out;
}

LoadContext::Step LoadContext::at(std::string_view key) {
  path_.emplace_back(key);
  return Step(*this);
}

LoadContext::Step LoadContext::at(std::size_t index) {
  std::string step(1, '[');
  step += std::to_string(index);
  step += ']';
  path_.push_back(std::move(step));
  return Step(*this);
}

void LoadContext::defer(std::function<bool(LoadContext&)> fn) {
  deferred_.push_back({Frame{file_, path_, scope_}, std::move(fn)});
}

void LoadContext::deferPath(std::string path, Resolver fn) {
  defer([path = std::move(path), fn = std::move(fn)](LoadContext& ctx) {
    GameObject* g = ctx.scope_->find(path);
    if (!g) return ctx.fail("reference to a missing object \"" + path + "\"");
    return fn(*g, ctx);
  });
}

LoadContext::Frame LoadContext::enter(std::string file, std::shared_ptr<Scope> scope) {
  Frame old{std::move(file_), std::move(path_), std::move(scope_)};
  file_ = std::move(file);
  path_.clear();
  scope_ = std::move(scope);
  return old;
}

void LoadContext::restore(Frame frame) {
  file_ = std::move(frame.file);
  path_ = std::move(frame.path);
  scope_ = std::move(frame.scope);
}

bool LoadContext::resolveSince(std::size_t mark) {
  // Deferred steps may defer more (a reference inside a late-bound value): run until none are left.
  for (std::size_t i = mark; i < deferred_.size() && !failed(); ++i) {
    // Moved out before it runs: the step may defer more, and that growth can reallocate the vector
    // and leave a reference into it dangling.
    Deferred d = std::move(deferred_[i]);
    Frame saved = enter(std::move(d.at.file), std::move(d.at.scope));
    path_ = std::move(d.at.path);
    bool ok = false;
    try {
      ok = d.fn(*this);
    } catch (const nlohmann::json::exception& e) {
      // Recorded at the step's own file and position, before the outer frame comes back.
      fail(jsonErrorText(e));
    }
    restore(std::move(saved));
    if (!ok) {
      if (!failed()) fail("a reference could not be resolved");
      break;
    }
  }
  // Drops the steps that ran and, after a failure, those never reached; entries before `mark` stay
  // queued for the outer caller.
  if (mark < deferred_.size()) deferred_.erase(deferred_.begin() + static_cast<std::ptrdiff_t>(mark), deferred_.end());
  return !failed();
}

}  // namespace eng
