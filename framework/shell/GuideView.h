#pragma once
// The rating prompt: the player picks up to five stars; "go" sends a happy player (five stars)
// to the app's store page, anyone else to the contact page. Paced by the start-up component.
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "framework/ui/SDialog.h"

class GuideView : public SDialog {
 public:
  std::vector<eng::Ref<eng::GameObject>> starObjs;  // the highlight of each star
  std::vector<eng::Ref<eng::GameObject>> textObjs;  // text 1 (no stars), 2 (five), 3 (one to four)
  int currentSelectIndex = 0;

  void OnInit() override;
  void OnEnter() override;
  void InitTouchListener() override;
  // Chooses `index` stars; the chosen number again clears the choice.
  void SetSelect(int index);
  // Shows text object k (0-based) alone.
  void SetText(int k);
  void Go();
  // The app's page in the store, in the browser: "https://" + host + "/store/apps/details?id=" + id.
  static void OpenStorePage();
  static std::string StorePageUrl();
};
