#pragma once
// The scene as it stands, for scripts and tests: every object of the active scene, then of the
// objects kept across loads, depth first, as a JSON array of
//   {"path": "Canvas/Panel/Button", "active": true, "components": ["Button", "Image"]}
// where "active" is active in the hierarchy and components are named by their class.
#include <string>

#include <nlohmann/json.hpp>

namespace eng {

class Component;
class Engine;

class SceneDump {
 public:
  static nlohmann::ordered_json build(Engine& engine);
  // Writes build() to `file`; false with `error` set when it cannot be written.
  static bool write(Engine& engine, const std::string& file, std::string& error);
  // The registered type name, else the C++ class name without its namespace.
  static std::string className(const Component& c);
};

}  // namespace eng
