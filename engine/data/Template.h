#pragma once
// A template file (one node of scene data, e.g. assets/Prefab/Tips.json), parsed once and kept
// by Resources; Instantiate builds objects from it.
#include <string>

#include <nlohmann/json.hpp>

namespace eng {

class Template {
 public:
  Template(std::string path, std::string file, nlohmann::json node)
      : path_(std::move(path)), file_(std::move(file)), node_(std::move(node)) {}

  const std::string& path() const { return path_; }  // "Prefab/Tips"
  const std::string& file() const { return file_; }  // as errors name it: "assets/Prefab/Tips.json"
  const nlohmann::json& node() const { return node_; }

 private:
  std::string path_;
  std::string file_;
  nlohmann::json node_;
};

}  // namespace eng
