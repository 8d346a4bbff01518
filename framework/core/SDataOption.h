#pragma once
// A typed option: `data` of type T, stored as its JSON form (nlohmann to_json/from_json of T).
#include <cmath>
#include <limits>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "engine/data/JsonText.h"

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
  // Text that is not valid UTF-8 is written with each bad byte replaced (U+FFFD); the library's
  // default would throw and end the process in the middle of a save.
  std::string ToJson() const override {
    return nlohmann::json(data).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  }
  bool FromJson(const std::string& json, std::string& error) override {
    nlohmann::json j;
    try {
      j = nlohmann::json::parse(json);
    } catch (const nlohmann::json::exception& e) {
      error = "bad JSON: " + eng::jsonErrorText(e);
      return false;
    }
    try {
      // A plain number out of the type's range would convert with an undefined result.
      if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) {
        if (!inRange(j)) {
          error = "number out of range";
          return false;
        }
      }
      data = j.template get<T>();
      return true;
    } catch (const nlohmann::json::exception& e) {
      error = eng::jsonErrorText(e);
      return false;
    }
  }
  void ResetObject() override { data = T{}; }

 private:
  static bool inRange(const nlohmann::json& j) {
    if (!j.is_number()) return true;  // the library reports the wrong kind itself
    const double v = j.get<double>();
    return v >= static_cast<double>(std::numeric_limits<T>::lowest()) &&
           v <= static_cast<double>(std::numeric_limits<T>::max()) &&
           (!std::is_integral_v<T> || j.is_number_integer() || j.is_number_unsigned() || v == std::trunc(v));
  }
};
