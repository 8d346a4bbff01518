#pragma once
// Builds detached object trees from scene data nodes (the format is described in SceneLoader.h),
// recording the first error in the LoadContext. Nothing it builds is alive until adopted.
#include <memory>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/data/LoadContext.h"

namespace eng {

class Template;

class NodeBuilder {
 public:
  explicit NodeBuilder(LoadContext& ctx) : ctx_(ctx) {}

  // One node (plain or template instance), in the context's current file and scope; its own
  // references are left for the caller to resolve. nullptr on failure.
  std::unique_ptr<GameObject> build(const nlohmann::json& node);
  // A template's tree in its own file and scope, with its references resolved. nullptr on failure.
  std::unique_ptr<GameObject> buildTemplate(const Template& tmpl);

 private:
  std::unique_ptr<GameObject> buildInstance(const nlohmann::json& node);
  bool readObjectKeys(GameObject& g, const nlohmann::json& node, bool instance);
  bool readTransform(Transform& t, const nlohmann::json& v);
  bool readRect(Transform& t, const nlohmann::json& v);
  bool readComponents(GameObject& g, const nlohmann::json& list);
  bool readChildren(GameObject& g, const nlohmann::json& list);
  bool applySet(GameObject& root, const nlohmann::json& set);
  bool applyFieldOverride(GameObject& root, const std::string& key, const nlohmann::json& value);

  LoadContext& ctx_;
};

}  // namespace eng
