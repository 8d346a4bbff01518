// The cached shop configuration, the rows built from it, and the rating-guide marks.
#include <set>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/store/Prefs.h"
#include "framework/util/Util.h"

namespace {
std::unique_ptr<std::vector<GeneralProductItemData>>& productList() {
  static std::unique_ptr<std::vector<GeneralProductItemData>> s_list;
  return s_list;
}

[[maybe_unused]] const bool g_resetRegistered = [] {
  eng::Engine::addResetHook([] { Util::ResetShopConfig(); });
  return true;
}();

std::string shopKey() { return Util::GameName + "_Shop"; }
std::string partKey(std::string_view key, int i) { return std::string(key) + "_part" + std::to_string(i); }

// Byte offsets of every MaxChunkSize-th character of a UTF-8 text, so no part splits a character.
std::vector<std::size_t> chunkStarts(std::string_view text) {
  std::vector<std::size_t> starts;
  int chars = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;  // continuation byte
    if (chars % Util::MaxChunkSize == 0) starts.push_back(i);
    ++chars;
  }
  return starts;
}

// Deletes the parts without flushing; the caller decides when the store is written.
void deleteParts(std::string_view key) {
  const std::string chunks = std::string(key) + "_chunks";
  if (!eng::Prefs::HasKey(chunks)) return;
  const int count = eng::Prefs::GetInt(chunks);
  for (int i = 0; i < count; ++i) eng::Prefs::DeleteKey(partKey(key, i));
  eng::Prefs::DeleteKey(chunks);
}

void writeParts(const std::optional<std::string>& value) {
  const std::string key = shopKey();
  deleteParts(key);
  if (!value || value->empty()) {
    eng::Prefs::SetInt(key + "_chunks", 0);
    return;
  }
  const auto starts = chunkStarts(*value);
  eng::Prefs::SetInt(key + "_chunks", static_cast<int>(starts.size()));
  for (std::size_t i = 0; i < starts.size(); ++i) {
    const std::size_t end = i + 1 < starts.size() ? starts[i + 1] : value->size();
    eng::Prefs::SetString(partKey(key, static_cast<int>(i)), std::string_view(*value).substr(starts[i], end - starts[i]));
  }
}

void setMark(std::string_view name) { eng::Prefs::SetInt(Util::GameName + std::string(name), 1); }
bool markUnset(std::string_view name) { return eng::Prefs::GetInt(Util::GameName + std::string(name), 0) == 0; }
}  // namespace

int Util::GetLocalShopConfigVersion() { return eng::Prefs::GetInt(GameName + "_ShopVersion", -1); }
void Util::SaveLocalShopConfigVersion(int version) { eng::Prefs::SetInt(GameName + "_ShopVersion", version); }

void Util::SaveLocalShopConfig(const std::optional<std::string>& value) {
  writeParts(value);
  if (value && !value->empty()) eng::Prefs::Save();
}

void Util::CacheShopConfig(int version, const std::string& value) {
  writeParts(value);
  SaveLocalShopConfigVersion(version);
  eng::Prefs::Save();
}

std::optional<std::string> Util::GetLocalShopConfig() {
  const std::string key = shopKey();
  if (!eng::Prefs::HasKey(key + "_chunks")) return std::nullopt;
  const int count = eng::Prefs::GetInt(key + "_chunks");
  std::string text;
  for (int i = 0; i < count; ++i) text += eng::Prefs::GetString(partKey(key, i));
  return text;
}

void Util::DeleteLongString(std::string_view key) {
  if (!eng::Prefs::HasKey(std::string(key) + "_chunks")) return;
  deleteParts(key);
  eng::Prefs::Save();
}

bool Util::ShopItemInit() {
  auto rows = std::make_unique<std::map<std::int32_t, ::ShopItemCfg::Row>>();
  const auto text = GetLocalShopConfig();
  bool ok = true;
  if (text && !text->empty()) {
    const auto doc = nlohmann::json::parse(*text, nullptr, false);
    if (doc.is_discarded() || !doc.is_array()) {
      eng::Log::error("Util.ShopItemInit: the cached shop configuration is not a JSON array; the shop has no rows");
      ok = false;
    } else {
      for (const auto& item : doc) {
        try {
          auto row = item.get<::ShopItemCfg::Row>();
          if (!rows->emplace(row.ProductId, row).second)
            eng::Log::warning("Util.ShopItemInit: ProductId " + std::to_string(row.ProductId) + " repeats; the later row is skipped");
        } catch (const nlohmann::json::exception& e) {
          eng::Log::warning(std::string("Util.ShopItemInit: a shop row does not read and is skipped: ") + e.what());
        }
      }
    }
  }
  ShopItemCfg = std::move(rows);
  return ok;
}

const std::vector<GeneralProductItemData>& Util::GetShopItemData() {
  auto& list = productList();
  if (!list) {
    list = std::make_unique<std::vector<GeneralProductItemData>>();
    if (!ShopItemCfg) ShopItemInit();
    for (const auto& [id, r] : *ShopItemCfg)
      list->push_back({r.ProductId, r.IapProductId, r.ProductTitle, r.ProductDescribe, r.Price, r.PriceType, r.propCount,
                       r.FGuiItemUrl, r.ItemImageName, r.itemType});
  }
  return *list;
}

void Util::UpdateLevelJumpToClose() { setMark("_LevelJumpToClose"); }
void Util::UpdateGameDurationJumpToClose() { setMark("_GameDurationJumpToClose"); }
void Util::UpdateLevelFirstGuide() { setMark("_LevelFirstGuide"); }
void Util::UpdateGameDurationFirstGuide() { setMark("_GameDurationFirstGuide"); }
bool Util::GetLevelJumpToClose() { return markUnset("_LevelJumpToClose"); }
bool Util::GetGameDurationJumpToClose() { return markUnset("_GameDurationJumpToClose"); }
bool Util::GetLevelFirstGuide() { return markUnset("_LevelFirstGuide"); }
bool Util::GetGameDurationFirstGuide() { return markUnset("_GameDurationFirstGuide"); }

void Util::ResetShopConfig() {
  GameName.clear();
  ShopItemCfg.reset();
  productList().reset();
  ShopConfigInit = LevelGuideOpen = GameDurationOpen = false;
  LevelGuideConfigData.reset();
  GameDurationGuideConfigData.reset();
}

// --- rows ----------------------------------------------------------------------------------------

namespace {
template <class T> void readMember(const nlohmann::json& j, const char* name, T& out) {
  if (auto it = j.find(name); it != j.end() && !it->is_null()) it->get_to(out);
}
}  // namespace

void from_json(const nlohmann::json& j, ShopItemCfg::Row& r) {
  if (!j.is_object()) throw nlohmann::json::type_error::create(302, "a shop row must be an object", &j);
  readMember(j, "ProductId", r.ProductId);
  readMember(j, "ProductTitle", r.ProductTitle);
  readMember(j, "IapProductId", r.IapProductId);
  readMember(j, "Price", r.Price);
  readMember(j, "PriceType", r.PriceType);
  readMember(j, "propCount", r.propCount);
  readMember(j, "ProductDescribe", r.ProductDescribe);
  readMember(j, "FGuiItemUrl", r.FGuiItemUrl);
  readMember(j, "ItemImageName", r.ItemImageName);
  readMember(j, "itemType", r.itemType);
}

void to_json(nlohmann::json& j, const ShopItemCfg::Row& r) {
  j = nlohmann::json{{"ProductId", r.ProductId},         {"ProductTitle", r.ProductTitle}, {"IapProductId", r.IapProductId},
                     {"Price", r.Price},                 {"PriceType", r.PriceType},       {"propCount", r.propCount},
                     {"ProductDescribe", r.ProductDescribe}, {"FGuiItemUrl", r.FGuiItemUrl}, {"ItemImageName", r.ItemImageName},
                     {"itemType", r.itemType}};
}

void from_json(const nlohmann::json& j, LevelGuideConfigData& d) {
  readMember(j, "IntervalLevel", d.IntervalLevel);
  readMember(j, "num", d.num);
  readMember(j, "FirstLevelOpen", d.FirstLevelOpen);
  readMember(j, "JumpToClose", d.JumpToClose);
}
void to_json(nlohmann::json& j, const LevelGuideConfigData& d) {
  j = {{"IntervalLevel", d.IntervalLevel}, {"num", d.num}, {"FirstLevelOpen", d.FirstLevelOpen}, {"JumpToClose", d.JumpToClose}};
}
void from_json(const nlohmann::json& j, GameDurationGuideConfigData& d) {
  readMember(j, "IntervalDuration", d.IntervalDuration);
  readMember(j, "num", d.num);
  readMember(j, "JumpToClose", d.JumpToClose);
}
void to_json(nlohmann::json& j, const GameDurationGuideConfigData& d) {
  j = {{"IntervalDuration", d.IntervalDuration}, {"num", d.num}, {"JumpToClose", d.JumpToClose}};
}

bool ShopItemCfg::Deserialize(std::string_view serialization) {
  ClearData();
  const auto doc = nlohmann::json::parse(serialization, nullptr, false);
  if (doc.is_discarded() || !doc.is_array()) return false;
  try {
    for (const auto& item : doc) {
      auto row = item.get<Row>();
      s_rows.push_back(row);
      s_idMap[row.ProductId] = row;
    }
  } catch (const nlohmann::json::exception&) {
    ClearData();
    return false;
  }
  return true;
}
