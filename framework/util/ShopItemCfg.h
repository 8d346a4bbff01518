#pragma once
// One shop product of the back-end's shop configuration (a JSON array of such rows), as read from
// the cache, and the plain record that the product list and the store use.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

struct ShopItemCfg {
  struct Row {
    std::int32_t ProductId = 0;
    std::string ProductTitle;
    std::string IapProductId;
    float Price = 0;
    std::string PriceType;
    std::int32_t propCount = 0;
    std::string ProductDescribe;
    std::string FGuiItemUrl;
    std::string ItemImageName;
    std::int32_t itemType = 0;
  };

  // A standalone table of rows that nothing in the game reads; kept for tools.
  static inline std::vector<Row> s_rows;
  static inline std::map<std::int32_t, Row> s_idMap;
  // Clears, then parses the text as a row array; false (and empty) when it does not read.
  static bool Deserialize(std::string_view serialization);
  static void ClearData() {
    s_rows.clear();
    s_idMap.clear();
  }
  static const Row* FindByINDEX(std::int32_t productId) {
    auto it = s_idMap.find(productId);
    return it == s_idMap.end() ? nullptr : &it->second;
  }
  static const std::map<std::int32_t, Row>& GetDic() { return s_idMap; }
};

struct GeneralProductItemData {
  std::int32_t ProductId = 0;
  std::string IapProductId;
  std::string ProductTitle;
  std::string ProductDescribe;
  float Price = 0;
  std::string PriceType;
  std::int32_t propCount = 0;
  std::string FGuiItemUrl;
  std::string ItemImageName;
  std::int32_t itemType = 0;
};

// Missing members keep their defaults; a member of the wrong kind fails the row.
void from_json(const nlohmann::json& j, ShopItemCfg::Row& row);
void to_json(nlohmann::json& j, const ShopItemCfg::Row& row);

// Guide settings of the rating prompt, sent by the back-end.
struct LevelGuideConfigData {
  std::int32_t IntervalLevel = 0, num = 0, FirstLevelOpen = 0, JumpToClose = 0;
};
struct GameDurationGuideConfigData {
  std::int32_t IntervalDuration = 0, num = 0, JumpToClose = 0;
};
void from_json(const nlohmann::json& j, LevelGuideConfigData& d);
void to_json(nlohmann::json& j, const LevelGuideConfigData& d);
void from_json(const nlohmann::json& j, GameDurationGuideConfigData& d);
void to_json(nlohmann::json& j, const GameDurationGuideConfigData& d);
