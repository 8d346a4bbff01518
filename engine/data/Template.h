#pragma once
// A template file (one node of scene data, e.g. assets/Prefab/Tips.json), parsed once and kept
// by Resources; Instantiate builds objects from it.
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/data/JsonDoc.h"

namespace eng {

class Template {
 public:
  Template(std::string path, std::string file, std::shared_ptr<const JsonDoc> doc)
      : path_(std::move(path)), file_(std::move(file)), doc_(std::move(doc)) {}
  // A template made in code from a tree of the JSON library.
  Template(std::string path, std::string file, const nlohmann::json& node)
      : Template(std::move(path), std::move(file), JsonDoc::fromJson(node)) {}

  const std::string& path() const { return path_; }  // "Prefab/Tips"
  const std::string& file() const { return file_; }  // as errors name it: "assets/Prefab/Tips.json"
  JsonView root() const { return doc_->root(); }
  // The node in the JSON library's form, made on first use (the builders read root()).
  const nlohmann::json& node() const {
    if (!node_) node_ = root().toJson();
    return *node_;
  }

 private:
  std::string path_;
  std::string file_;
  std::shared_ptr<const JsonDoc> doc_;
  mutable std::optional<nlohmann::json> node_;
};

}  // namespace eng
