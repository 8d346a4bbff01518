#pragma once
// Builds detached object trees from scene data nodes (the format is described in SceneLoader.h),
// recording the first error in the LoadContext. Nothing it builds is alive until adopted.
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/data/JsonDoc.h"
#include "engine/data/LoadContext.h"

namespace eng {

class Template;
struct FieldInfo;

class NodeBuilder {
 public:
  explicit NodeBuilder(LoadContext& ctx) : ctx_(ctx) {}

  // One node (plain or template instance), in the context's current file and scope; its own
  // references are left for the caller to resolve. nullptr on failure.
  std::unique_ptr<GameObject> build(JsonView node);
  // A template's tree in its own file and scope, with its references resolved. nullptr on failure.
  std::unique_ptr<GameObject> buildTemplate(const Template& tmpl);

 private:
  std::unique_ptr<GameObject> buildInstance(JsonView node);
  bool readObjectKeys(GameObject& g, JsonView node, bool instance);
  bool readTransform(Transform& t, JsonView v);
  bool readRect(Transform& t, JsonView v);
  bool readComponents(GameObject& g, JsonView list);
  bool readChildren(GameObject& g, JsonView list);
  bool applySet(GameObject& root, JsonView set);
  bool applyFieldOverride(GameObject& root, std::string_view key, JsonView value);
  bool readField(const FieldInfo& field, Component& comp, JsonView value);

  LoadContext& ctx_;
  std::vector<const FieldInfo*> fields_;  // of the component being read
};

}  // namespace eng
