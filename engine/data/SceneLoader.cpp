/*
 * Builds trees of game objects from parsed scene and template files and gives them to the engine
 * only once the whole build has succeeded. Roots are made detached and owned by local unique_ptrs,
 * then references are resolved, and adopt takes the objects over last, so a failed load adopts
 * nothing. Checking runs the same builder and lets the result go out of scope. A LoadContext goes
 * along through the steps and holds the error text that is logged or returned.
 */
#include "engine/data/SceneLoader.h"

#include <algorithm>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/data/FieldCodec.h"
#include "engine/data/JsonDoc.h"
#include "engine/data/JsonText.h"
#include "engine/data/NodeBuilder.h"
#include "engine/data/Resources.h"
#include "engine/data/Template.h"

namespace eng {

namespace {
// Builds every root of a scene file detached, then resolves the file's references.
bool buildSceneUnguarded(JsonView doc, LoadContext& ctx, std::vector<std::unique_ptr<GameObject>>& roots) {
  if (!doc.is_object()) return failKind(ctx, "a scene object {\"objects\": [...]}", doc.type());
  for (JsonView m : doc.children())
    if (m.key() != "objects") return ctx.fail("unknown key \"" + std::string(m.key()) + "\" of a scene (use objects)");
  const JsonView objects = doc.find("objects");
  if (!objects) return ctx.fail("a scene needs \"objects\"");
  auto s = ctx.at("objects");
  if (!objects.is_array()) return failKind(ctx, "an array of objects", objects.type());
  NodeBuilder builder(ctx);
  roots.reserve(objects.size());
  for (std::size_t i = 0; i < objects.size(); ++i) {
    auto step = ctx.at(i);
    std::unique_ptr<GameObject> root = builder.build(objects[i]);
    // Roots built so far stay in `roots` here; buildScene clears them.
    if (!root) return false;
    // The scope gets a plain pointer while `roots` keeps ownership. It must be taken before the
    // move, which leaves `root` null.
    ctx.scope()->roots.push_back(root.get());
    roots.push_back(std::move(root));
  }
  // Runs after the loop because a reference in the first root may name an object in the last one.
  return ctx.resolveAll();
}

bool buildScene(JsonView doc, LoadContext& ctx, std::vector<std::unique_ptr<GameObject>>& roots) {
  const bool ok = readGuarded(ctx, [&] { return buildSceneUnguarded(doc, ctx, roots); });
  if (!ok) roots.clear();
  return ok;
}

// Builds a template file's tree as `Instantiate` would, for checking it.
std::unique_ptr<GameObject> buildTemplateNode(JsonView doc, LoadContext& ctx) {
  std::unique_ptr<GameObject> root;
  readGuarded(ctx, [&] {
    NodeBuilder builder(ctx);
    root = builder.build(doc);
    return root != nullptr;
  });
  return ctx.failed() ? nullptr : std::move(root);
}

std::string sceneFile(std::string_view name) { return "scenes/" + std::string(name) + ".json"; }
}  // namespace

// An empty list can be a valid index or a failure, and only `error` tells them apart. Success does
// not clear `error`, so pass in an empty string.
std::vector<std::string> SceneLoader::readBuildIndex(std::string& error) {
  auto doc = Resources::readJson("scenes/index.json", error);
  if (!doc) return {};
  std::vector<std::string> names;
  LoadContext ctx(Resources::displayName("scenes/index.json"));
  if (!readGuarded(ctx, [&] { return FieldCodec<std::vector<std::string>>::read(names, *doc, ctx); })) {
    error = ctx.error();
    return {};
  }
  return names;
}

bool SceneLoader::loadInto(Engine& engine, std::string_view name) {
  const std::string rel = sceneFile(name);
  std::string error;
  auto doc = Resources::loadDocument(rel, error);
  if (!doc) {
    Log::error(error);
    return false;
  }
  LoadContext ctx(Resources::displayName(rel));
  std::vector<std::unique_ptr<GameObject>> roots;
  if (!buildScene(doc->root(), ctx, roots)) {
    Log::error(ctx.error());
    return false;
  }
  // Adopted in file order, so awake runs in file order.
  for (auto& root : roots) engine.adopt(std::move(root), nullptr);
  return true;
}

bool SceneLoader::install(Engine& engine) {
  // Set before the index is read, so the early return below still leaves the engine with a
  // builder.
  engine.setSceneBuilder([&engine](Scene&, std::string_view name) { return loadInto(engine, name); });
  std::string error;
  std::vector<std::string> names = readBuildIndex(error);
  if (!error.empty()) {
    Log::error("Build index unreadable: " + error);
    return false;
  }
  engine.setBuildIndex(std::move(names));
  return true;
}

bool SceneLoader::check(std::string_view relativePath, std::string& error) {
  // The result is taken from this text at the end, so a message left by an earlier call would
  // count as a failure.
  error.clear();
  auto doc = Resources::loadDocument(relativePath, error);
  if (!doc) return false;
  LoadContext ctx(Resources::displayName(relativePath));
  // The content decides, not the folder: an object with an "objects" key is checked as a scene,
  // anything else as a template node.
  if (doc->root().is_object() && doc->root().contains("objects")) {
    std::vector<std::unique_ptr<GameObject>> roots;
    if (!buildScene(doc->root(), ctx, roots)) error = ctx.error();
  } else {
    // A template's references start at its own root, so it gets a scope marked as a template. The
    // root is entered into it after the build and before resolveAll, which needs it to find paths.
    auto scope = std::make_shared<LoadContext::Scope>();
    scope->isTemplate = true;
    ctx.enter(ctx.file(), scope);
    std::unique_ptr<GameObject> root = buildTemplateNode(doc->root(), ctx);
    if (root) {
      scope->roots = {root.get()};
      readGuarded(ctx, [&] { return ctx.resolveAll(); });
    }
    if (ctx.failed()) error = ctx.error();
  }
  return error.empty();
}

std::vector<std::string> SceneLoader::checkAll(const std::vector<std::string>& folders) {
  std::vector<std::string> errors;
  for (const auto& folder : folders) {
    std::error_code ec;
    const auto dir = Resources::path(folder);
    std::vector<std::string> files;
    for (auto it = std::filesystem::recursive_directory_iterator(dir, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
      if (!it->is_regular_file() || it->path().extension() != ".json") continue;
      const std::string rel = std::filesystem::relative(it->path(), Resources::root()).generic_string();
      // The index is a list of names, neither a scene nor a node, and would be reported as a bad
      // file.
      if (rel != "scenes/index.json") files.push_back(rel);
    }
    // Files found before the listing failed are still checked below.
    if (ec) errors.push_back(Resources::displayName(folder) + ": cannot be listed: " + ec.message());
    // Directory iteration has no fixed order; sorting gives the same error list on each run.
    std::sort(files.begin(), files.end());
    for (const auto& rel : files) {
      std::string error;
      if (!check(rel, error)) errors.push_back(error);
    }
  }
  return errors;
}

GameObject* Instantiate(const Template& tmpl, GameObject* parent) {
  LoadContext ctx(tmpl.file());
  std::unique_ptr<GameObject> root;
  readGuarded(ctx, [&] {
    NodeBuilder builder(ctx);
    root = builder.buildTemplate(tmpl);
    return root != nullptr;
  });
  // A tree may exist although the context has failed, so it is dropped before the null test.
  if (ctx.failed()) root.reset();
  if (!root) {
    Log::error(ctx.error());
    return nullptr;
  }
  // The engine takes ownership; the caller gets a plain pointer that must not be deleted.
  return Engine::current().adopt(std::move(root), parent);
}

GameObject* Instantiate(std::string_view templatePath, GameObject* parent) {
  const Template* tmpl = Resources::loadTemplate(templatePath);
  return tmpl ? Instantiate(*tmpl, parent) : nullptr;
}

}  // namespace eng
