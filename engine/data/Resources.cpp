/*
 * Turns names relative to the assets folder into file text, parsed JSON and templates. One shared
 * state holds the root folder and two caches, and setting a new root empties both. Loads go
 * through readText, which checks the name and fetches the bytes, and then through a parser whose
 * failure ends up in `error`. A cached template is returned without touching the disk until the
 * cache is cleared, while a document is read on each load and parsed again only when its text
 * differs.
 */
#include "engine/data/Resources.h"

#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <vector>
#include <algorithm>

#include "engine/core/Log.h"
#include "engine/data/JsonDoc.h"
#include "engine/data/JsonText.h"
#include "engine/data/Template.h"

namespace eng {

namespace {
// The error_code overload makes a missing or unreadable folder a plain false instead of an
// exception.
bool holdsAssets(const std::filesystem::path& dir) {
  std::error_code ec;
  return std::filesystem::is_directory(dir / "assets" / "scenes", ec);
}

// The folder that holds the program's assets/ and config/ folders.
std::filesystem::path findProgramFolder() {
  // A variable set to an empty text counts as unset. A non-empty one wins without a check that it
  // holds assets.
  if (const char* s = std::getenv("PG_SOURCE_DIR"); s && *s) return s;
  std::error_code ec;
  std::filesystem::path exeDir;
  // Where this link cannot be read, exeDir stays empty: the checks beside the program are skipped
  // and only the working folder is walked.
  if (auto exe = std::filesystem::read_symlink("/proc/self/exe", ec); !ec) exeDir = exe.parent_path();
  // Beside the program, as a package or `cmake --install` lays it out.
  if (!exeDir.empty()) {
    if (holdsAssets(exeDir)) return exeDir;
    if (holdsAssets(exeDir.parent_path() / "share" / "plume-gala")) return exeDir.parent_path() / "share" / "plume-gala";
  }
  // A checkout: the nearest folder up from the working folder, then from the program's folder.
  for (auto start : {std::filesystem::current_path(ec), exeDir})
    for (auto dir = start; !dir.empty(); dir = dir.parent_path()) {
      if (holdsAssets(dir)) return dir;
      // The parent of the top folder is that folder itself, so dir never becomes empty there and
      // the loop would not end without this.
      if (dir == dir.parent_path()) break;
    }
#ifdef PG_SOURCE_DIR
  // The source tree the program was built from.
  if (holdsAssets(PG_SOURCE_DIR)) return PG_SOURCE_DIR;
#endif
  return ".";
}

const std::filesystem::path& programFolder() {
  // The search runs once, on first use. Changing the environment variable or the working folder
  // later does not repeat it.
  static const std::filesystem::path folder = findProgramFolder();
  return folder;
}

std::filesystem::path defaultRoot() { return programFolder() / "assets"; }

// The std::less<> comparators let both maps be searched with a string_view, without building a
// string for the lookup.
struct State {
  std::filesystem::path root = defaultRoot();
  std::map<std::string, std::shared_ptr<const Template>, std::less<>> templates;
  struct Document {
    std::string text;
    std::shared_ptr<const JsonDoc> doc;
  };
  std::map<std::string, Document, std::less<>> documents;
};

State& state() {
  static State s;
  return s;
}
}  // namespace

std::filesystem::path Resources::configPath(const std::filesystem::path& file) {
  if (file.is_absolute()) return file;
  return programFolder() / file;
}

void Resources::setRoot(std::filesystem::path root) {
  state().root = std::move(root);
  // Entries are keyed by relative name, which may mean a different file under the new root.
  clearCache();
}

const std::filesystem::path& Resources::root() { return state().root; }

// Joining an absolute path would replace the root altogether, which is one reason readText refuses
// a leading slash first.
std::filesystem::path Resources::path(std::string_view relative) { return state().root / std::string(relative); }

std::string Resources::displayName(std::string_view relative) { return "assets/" + std::string(relative); }

void Resources::clearCache() {
  state().templates.clear();
  state().documents.clear();
}

namespace {
// The file's text, or nullopt with `error` set.
std::optional<std::string> readText(std::string_view relative, std::string& error) {
  const std::string name = Resources::displayName(relative);
  // Only plain paths below the assets folder are files of ours.
  const std::string rel(relative);
  // The dots are matched as text anywhere in the name, so "a..b.json" is refused as well as
  // "../x.json".
  if (rel.empty() || rel.front() == '/' || rel.find("..") != std::string::npos) {
    error = name + ": not a path inside the assets folder";
    return std::nullopt;
  }
  // One read of the whole file, unbuffered: a stream's own buffer would only be copied out of.
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> in(std::fopen(Resources::path(relative).c_str(), "rb"), &std::fclose);
  if (!in) {
    error = name + ": file not found";
    return std::nullopt;
  }
  // Has to come before the first seek or read, since setvbuf may only be called on a stream not
  // yet used.
  std::setvbuf(in.get(), nullptr, _IONBF, 0);
  std::string text;
  // Stays -1 when the seek fails, and ftell also returns -1 on failure, so one test below covers
  // both.
  long size = -1;
  if (std::fseek(in.get(), 0, SEEK_END) == 0) size = std::ftell(in.get());
  if (size < 0 || std::fseek(in.get(), 0, SEEK_SET) != 0) {
    error = name + ": cannot be read";
    return std::nullopt;
  }
  // An empty file gives size 0, reads 0 bytes and is returned as an empty text; judging it is left
  // to the parser.
  text.resize(static_cast<std::size_t>(size));
  if (std::fread(text.data(), 1, text.size(), in.get()) != text.size() || std::ferror(in.get())) {
    error = name + ": cannot be read";
    return std::nullopt;
  }
  return text;
}

std::optional<nlohmann::json> parseText(const std::string& text, std::string_view relative, std::string& error) {
  LoadContext ctx(Resources::displayName(relative));
  auto doc = parseJsonText(text, ctx);
  if (!doc) error = ctx.error();
  return doc;
}

std::shared_ptr<const JsonDoc> parseDoc(const std::string& text, std::string_view relative, std::string& error) {
  LoadContext ctx(Resources::displayName(relative));
  auto doc = JsonDoc::parse(text, ctx);
  if (!doc) error = ctx.error();
  return doc;
}
}  // namespace

std::optional<nlohmann::json> Resources::readJson(std::string_view relative, std::string& error) {
  auto text = readText(relative, error);
  if (!text) return std::nullopt;
  return parseText(*text, relative, error);
}

std::shared_ptr<const JsonDoc> Resources::loadDocument(std::string_view relative, std::string& error) {
  auto text = readText(relative, error);
  if (!text) return nullptr;
  auto& cache = state().documents;
  auto it = cache.find(relative);
  // Reading the text is cheap next to parsing it; an unchanged file reuses its parse.
  if (it != cache.end() && it->second.text == *text) return it->second.doc;
  auto doc = parseDoc(*text, relative, error);
  // A failed parse leaves the older entry alone, so restoring the file's former text finds its
  // parse again.
  if (!doc) return nullptr;
  if (it == cache.end()) it = cache.emplace(std::string(relative), State::Document{}).first;
  it->second = {std::move(*text), doc};
  return doc;
}

const Template* Resources::loadTemplate(std::string_view path, std::string& error) {
  // The temporary share ends here, but the cache holds another one, which keeps the returned
  // pointer valid.
  return shareTemplate(path, error).get();
}

std::shared_ptr<const Template> Resources::shareTemplate(std::string_view path, std::string& error) {
  auto& cache = state().templates;
  if (auto it = cache.find(path); it != cache.end()) return it->second;
  const std::string rel = std::string(path) + ".json";
  std::string readError;
  std::shared_ptr<const JsonDoc> doc;
  if (auto text = readText(rel, readError)) doc = parseDoc(*text, rel, readError);
  if (!doc) {
    // Recognised by the ending of readText's message, so the two texts must change together. For
    // "Prefab/Row" the result is: missing template "Prefab/Row" (assets/Prefab/Row.json: file not
    // found).
    error = readError.ends_with(": file not found") ? "missing template \"" + std::string(path) + "\" (" + readError + ")"
                                                    : readError;
    return nullptr;
  }
  // Failures are not cached, so the next call reads the file again.
  if (!doc->root().is_object()) {
    error = displayName(rel) + ": a template is one object node";
    return nullptr;
  }
  auto t = std::make_shared<const Template>(std::string(path), displayName(rel), std::move(doc));
  cache.emplace(std::string(path), t);
  return t;
}

const Template* Resources::loadTemplate(std::string_view path) {
  std::string error;
  const Template* t = loadTemplate(path, error);
  if (!t) Log::error(error);
  return t;
}

}  // namespace eng
