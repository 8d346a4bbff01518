/*
 * Keeps the owed grants as a JSON array of integers under one settings key. owe() appends to it
 * and settle() takes from its front, both going through owed() and write(), so the stored text is
 * the only state and no copy in memory can fall behind it. owe() raises no event and saves nothing
 * itself.
 */
#include "payment/OfferSales.h"

#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/store/Prefs.h"

namespace {
// An empty list removes the key, which owed() reads back as "[]".
void write(const std::vector<int>& grants) {
  if (grants.empty()) eng::Prefs::DeleteKey(OfferSales::kOwedKey);
  else eng::Prefs::SetString(OfferSales::kOwedKey, nlohmann::json(grants).dump());
}
}  // namespace

// Item types and grants are separate numberings: 4 is the croissant as an item type but the old
// man as a grant.
std::optional<int> OfferSales::grantOf(int itemType) {
  switch (itemType) {
    case kOldManItemType: return 4;
    case kCroissantItemType: return 5;
    default: return std::nullopt;
  }
}

void OfferSales::owe(int grant) {
  std::vector<int> grants = owed();
  grants.push_back(grant);
  write(grants);
}

std::vector<int> OfferSales::owed() {
  std::vector<int> grants;
  const std::string text = eng::Prefs::GetString(kOwedKey, "[]");
  // With exceptions off, unreadable text gives a discarded value, which fails the array test
  // below.
  const auto j = nlohmann::json::parse(text, nullptr, false);
  if (!j.is_array()) {
    // Nothing can be recovered from it; what it held is in the store's and the web orders' marks.
    eng::Log::error(std::string("OfferSales: the stored owed grants are damaged and read as none: ") + text);
    return grants;
  }
  for (const auto& g : j)
    if (g.is_number_integer()) grants.push_back(g.get<int>());
  return grants;
}

void OfferSales::settle(const std::function<void(int)>& grant) {
  // The list is read again each round, so a grant owed while another is handed out is settled too.
  // From [4,5] the first round stores [5] and grants 4, the second removes the key and grants 5.
  for (std::vector<int> grants = owed(); !grants.empty(); grants = owed()) {
    const int product = grants.front();
    grants.erase(grants.begin());
    // Written before the grant runs, so a nested settle() does not find the same entry.
    write(grants);
    eng::Log::info("OfferSales: granting the sold product " + std::to_string(product));
    grant(product);
    eng::Prefs::Save();
  }
}

eng::Event<>& OfferSales::owedAdded() {
  static eng::Event<> s_event;
  return s_event;
}
