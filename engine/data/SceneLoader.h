#pragma once
// Scenes and templates as data. A scene file assets/scenes/NAME.json is {"objects": [node, ...]}
// (the roots in order); a template file (any folder of assets, e.g. assets/Prefab/Row.json) is one
// node. assets/scenes/index.json lists the scene names in build-index order. Comments are allowed.
//
// A node:
//   { "name": "Row", "active": true, "tag": "",
//     "transform": { "position": [x, y, z], "rotation": [x, y, z], "scale": [x, y, z] },
//     "rect": { "anchorMin": [x, y], "anchorMax": [x, y], "pivot": [x, y], "pos": [x, y], "size": [w, h] },
//     "components": [ { "type": "Image", "enabled": true, <registered field>: value, ... } ],
//     "children": [ node, ... ] }
// Keys left out keep their defaults; "rect" makes the object a UI (rect) object.
//
// A template instance:
//   { "template": "Prefab/Row", "name": ..., "active": ..., "tag": ..., "transform": {...},
//     "rect": {...}, "set": { override, ... }, "children": [ node, ... ] }
// builds the template's tree (its own references resolved within it), then applies the
// instance's own keys to its root (transform and rect partially: only the keys given change),
// then the "set" overrides, then appends "children" (and "components", if given). Override keys:
//   "child/path:Type.field": value   a registered field (or "enabled") of the first component of
//                                    that type on the object at child/path ("" = the instance root)
//   "child/path": { "active": b, "name": s, "tag": s, "rect": {...}, "transform": {...} }
// Child paths are relative to the instance root and see into nested template instances.
//
// References (component/object reference fields, event targets) are slash paths resolved after the
// whole file is built, within the file where they are written: in a scene from the roots
// ("Canvas/Panel/Button"), in a template from its root ("bg/title"; "" or "." is the root).
// Values given by an instance's "set" are written in the outer file and use its paths.
//
// Keys of one JSON object apply in name order, not file order; no key of this format depends on
// another key of the same object.
//
// Loading fails as a whole with one error line "file: json.path: reason" (unknown type or field,
// wrong value kind, missing reference or template, bad JSON), and builds nothing.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace eng {

class Template;

class SceneLoader {
 public:
  // Makes the engine build scenes from assets/scenes/NAME.json and reads the build index
  // (assets/scenes/index.json). False (logged) when the index is missing or invalid; the scene
  // builder is installed either way.
  static bool install(Engine& engine);
  // Builds assets/scenes/NAME.json into the engine's active scene; false (logged, nothing built).
  static bool loadInto(Engine& engine, std::string_view name);
  // Validates a scene or template file (path relative to assets/, with ".json") without waking
  // anything: false with the error text.
  static bool check(std::string_view relativePath, std::string& error);
  // Checks every .json file below these folders of assets/ (e.g. {"scenes", "Prefab"}; the build
  // index is skipped) and returns one error line per bad file, none when all load.
  static std::vector<std::string> checkAll(const std::vector<std::string>& folders);
  // The build index from assets/scenes/index.json; empty (and `error` set) when unreadable.
  static std::vector<std::string> readBuildIndex(std::string& error);
};

// Builds the template detached, resolves its references, then attaches it under `parent`
// (nullptr: a root of the active scene), waking it in file order. nullptr (logged) on error.
GameObject* Instantiate(const Template& tmpl, GameObject* parent = nullptr);
// Same, by template path ("Prefab/Tips").
GameObject* Instantiate(std::string_view templatePath, GameObject* parent = nullptr);

}  // namespace eng
