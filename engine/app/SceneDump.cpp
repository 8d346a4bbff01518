/*
 * Lists the live objects of the active and persistent scenes as a flat JSON array and can write it
 * to a file. build() starts at each scene's roots, and a recursive helper adds an object before
 * its children, naming components through className(). Objects already asked to be destroyed are
 * left out.
 */
#include "engine/app/SceneDump.h"

#include <cxxabi.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <typeinfo>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace eng {

namespace {
// Skipping a child marked for destruction skips its whole subtree. Siblings with the same name get
// the same path.
void add(const GameObject& g, const std::string& parentPath, nlohmann::ordered_json& out) {
  const std::string path = parentPath.empty() ? g.name : parentPath + "/" + g.name;
  nlohmann::ordered_json components = nlohmann::ordered_json::array();
  for (const auto& c : g.components())
    if (!c->destroyRequested()) components.push_back(SceneDump::className(*c));
  out.push_back({{"path", path}, {"active", g.activeInHierarchy()}, {"components", std::move(components)}});
  for (const auto& child : g.children())
    if (!child->destroyRequested()) add(*child, path, out);
}
}  // namespace

std::string SceneDump::className(const Component& c) {
  if (!c.typeName().empty()) return c.typeName();
  const char* mangled = typeid(c).name();
  int status = 0;
  // __cxa_demangle returns malloc'ed memory, hence std::free as the deleter.
  std::unique_ptr<char, void (*)(void*)> plain(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
  std::string name = status == 0 && plain ? plain.get() : mangled;
  // "eng::Button" -> "Button"; template arguments keep their own qualifiers.
  const auto open = name.find('<');
  // Searching back from '<' turns "eng::Pool<eng::Button>" into "Pool<eng::Button>". Without
  // template arguments, open is npos and the whole name is searched.
  const auto colons = name.rfind("::", open);
  if (colons != std::string::npos) name = name.substr(colons + 2);
  return name;
}

nlohmann::ordered_json SceneDump::build(Engine& engine) {
  nlohmann::ordered_json out = nlohmann::ordered_json::array();
  for (const Scene* scene : {&engine.activeScene(), &engine.persistentScene()})
    for (const auto& root : scene->roots())
      if (!root->destroyRequested()) add(*root, "", out);
  return out;
}

bool SceneDump::write(Engine& engine, const std::string& file, std::string& error) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  // One object a line, so that two dumps compare well with a line diff.
  const nlohmann::ordered_json all = build(engine);
  out << "[";
  // A file that did not open leaves the stream failed, so the loop is skipped. The replace handler
  // swaps invalid UTF-8 in names for a substitute character, where the default would throw.
  for (std::size_t i = 0; i < all.size() && out; ++i)
    out << (i ? ",\n  " : "\n  ") << all[i].dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
  out << "\n]\n";
  if (!out) {
    error = "\"" + file + "\" could not be written";
    return false;
  }
  return true;
}

}  // namespace eng
