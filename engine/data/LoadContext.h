#pragma once
// State of one scene or template build: the file and JSON path being read (for the one error a
// failed load reports) and the references that resolve once the whole tree exists.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class GameObject;

class LoadContext {
 public:
  // Resolves a reference path against the objects of the file it was written in.
  struct Scope {
    bool isTemplate = false;           // template: paths start below `roots[0]`; "" or "." is it
    std::vector<GameObject*> roots;    // scene: the roots in file order
    GameObject* find(std::string_view path) const;
  };
  using Resolver = std::function<bool(GameObject& target, LoadContext& ctx)>;

  explicit LoadContext(std::string file);

  // Records the failure as "file: json.path: message" unless one is already recorded (the first
  // error is the one reported). Always returns false.
  bool fail(std::string_view message);
  bool failed() const { return !error_.empty(); }
  // Adds where the failing part was used from, e.g. " (instance at file: path)".
  void noteOnError(std::string_view note) {
    if (failed()) error_ += note;
  }
  const std::string& error() const { return error_; }
  const std::string& file() const { return file_; }
  std::string jsonPath() const;

  // One step into the JSON for the lifetime of the returned guard ("children", then [0], ...).
  class Step {
   public:
    explicit Step(LoadContext& ctx) : ctx_(&ctx) {}
    Step(Step&& o) noexcept : ctx_(o.ctx_) { o.ctx_ = nullptr; }
    Step(const Step&) = delete;
    Step& operator=(const Step&) = delete;
    ~Step() {
      if (ctx_) ctx_->path_.pop_back();
    }

   private:
    LoadContext* ctx_;
  };
  [[nodiscard]] Step at(std::string_view key);
  [[nodiscard]] Step at(std::size_t index);

  // Runs `fn` on the object at `path` once the whole tree is built; a missing object fails the
  // load naming this JSON position. Paths are those of the file being read.
  void deferPath(std::string path, Resolver fn);
  // Any step that must wait for the whole tree; runs with this position as its JSON path.
  void defer(std::function<bool(LoadContext&)> fn);

  // Loader side: the file and scope now being read (nested templates switch both).
  struct Frame {
    std::string file;
    std::vector<std::string> path;
    std::shared_ptr<Scope> scope;
  };
  Frame enter(std::string file, std::shared_ptr<Scope> scope);  // returns the frame to restore
  void restore(Frame frame);
  const std::shared_ptr<Scope>& scope() const { return scope_; }
  // Runs the deferred steps queued since `mark` (see deferredMark) in order; false at the first
  // failure. A template resolves its own references before an instance's overrides apply.
  bool resolveSince(std::size_t mark);
  bool resolveAll() { return resolveSince(0); }
  std::size_t deferredMark() const { return deferred_.size(); }
  // Template files being expanded, outermost first (cycle detection).
  std::vector<std::string>& templateStack() { return templates_; }

 private:
  struct Deferred {
    Frame at;
    std::function<bool(LoadContext&)> fn;
  };
  std::string file_;
  std::vector<std::string> path_;
  std::shared_ptr<Scope> scope_;
  std::string error_;
  std::vector<Deferred> deferred_;
  std::vector<std::string> templates_;
};

}  // namespace eng
