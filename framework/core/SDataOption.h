#pragma once
// A typed option: `data` of type T, stored as its JSON form (nlohmann to_json/from_json of T).
#include <nlohmann/json.hpp>

#include "framework/core/ISDataOption.h"

template <class T>
class SDataOption : public ISDataOption {
 public:
  explicit SDataOption(std::string optionName) {
    name = std::move(optionName);
    dataType = typeid(T);
  }

  T data{};

  std::any storeObject() const override { return data; }
  bool storeObject(const std::any& value) override {
    const T* v = std::any_cast<T>(&value);
    if (!v) return false;
    data = *v;
    return true;
  }
  std::string ToJson() const override { return nlohmann::json(data).dump(); }
  bool FromJson(const std::string& json) override {
    try {
      data = nlohmann::json::parse(json).template get<T>();
      return true;
    } catch (const nlohmann::json::exception&) {
      return false;
    }
  }
  void ResetObject() override { data = T{}; }
};
