/*
 * Runs a star-rating page. OnEnter looks up the highlights and texts and keeps a slot for each, so
 * that positions in the vectors match star and text numbers. SetSelect drives both lists from the
 * chosen number, and Go reads that number to pick the store page or the contact page. The start-up
 * component supplies the addresses and tells which kind of prompt was opened.
 */
#include "framework/shell/GuideView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/net/UrlOpener.h"
#include "framework/shell/UserLoginObj.h"
#include "framework/util/Util.h"

void GuideView::OnInit() { SetContentWith("GuidePage"); }

void GuideView::OnEnter() {
  starObjs.clear();
  textObjs.clear();
  eng::GameObject* page = panel.get();
  for (int i = 1; i <= 5; ++i) {
    eng::GameObject* o = page ? page->find("bg/Image/star" + std::to_string(i) + "/clicked") : nullptr;
    if (!o) eng::Log::warning("GuideView: the page has no highlight for star " + std::to_string(i));
    // A missing object takes a slot as well; skipping it would shift the later stars, and star i
    // must sit at position i - 1.
    starObjs.emplace_back(o);
  }
  for (int j = 1; j <= 3; ++j) {
    eng::GameObject* o = page ? page->find("bg/text" + std::to_string(j)) : nullptr;
    if (!o) eng::Log::warning("GuideView: the page has no text " + std::to_string(j));
    textObjs.emplace_back(o);
  }
  // Brings the page to "no stars" whatever currentSelectIndex held before: with 0 the clearing
  // branch runs, with 3 the general one, and both turn the highlights off and show the first text.
  SetSelect(0);
}

void GuideView::InitTouchListener() {
  AddButtonClick("close", [this] { Close(); }, 0.5f);
  for (int i = 1; i <= 5; ++i) AddButtonClick("bg/Image/star" + std::to_string(i), [this, i] { SetSelect(i); });
  AddButtonClick("bg/gobtn/go", [this] { Go(); }, 0.5f);
}

void GuideView::SetSelect(int index) {
  if (index == currentSelectIndex) {
    for (auto& s : starObjs)
      if (eng::GameObject* o = s.get()) o->setActive(false);
    SetText(0);
    currentSelectIndex = 0;
    return;
  }
  currentSelectIndex = index;
  // Maps the number of stars to a 0-based text: 0 gives 0, 5 gives 1, and 1 to 4 give 2.
  SetText(index == 0 ? 0 : index == 5 ? 1 : 2);
  // Position i is star i + 1, so index 3 lights positions 0 to 2.
  for (std::size_t i = 0; i < starObjs.size(); ++i)
    if (eng::GameObject* o = starObjs[i].get()) o->setActive(static_cast<int>(i) < index);
}

void GuideView::SetText(int k) {
  for (std::size_t j = 0; j < textObjs.size(); ++j)
    if (eng::GameObject* o = textObjs[j].get()) o->setActive(static_cast<int>(j) == k);
}

void GuideView::Go() {
  UserLoginObj* startup = UserLoginObj::instance();
  // Five stars only. Without a start-up component the kind of prompt is unknown, and the level
  // mark is the one updated.
  if (currentSelectIndex > 4) {
    // A happy player is asked for a review; the prompt that sent them is not shown again.
    if (startup && startup->_curGuideConfigKey != UserLoginObj::LevelGuideOpen) Util::UpdateGameDurationJumpToClose();
    else Util::UpdateLevelJumpToClose();
    OpenStorePage();
    return;
  }
  const std::string contact = startup ? startup->gameConfig.contactUsUrl : std::string();
  if (!eng::UrlOpener::open(contact)) eng::Log::warning("GuideView: the contact page could not be opened");
}

std::string GuideView::StorePageUrl() {
  const UserLoginObj* startup = UserLoginObj::instance();
  // An empty result means no address can be built; OpenStorePage words its error by it.
  if (!startup || startup->gameConfig.storeWebHost.empty() || startup->gameConfig.PackageName.empty()) return {};
  return "https://" + startup->gameConfig.storeWebHost + "/store/apps/details?id=" + startup->gameConfig.PackageName;
}

void GuideView::OpenStorePage() {
  // The store app cannot be started from here (no intent can be built through the Java bridge),
  // so every platform goes to the store's web page.
  const std::string url = StorePageUrl();
  if (!eng::UrlOpener::open(url)) eng::Log::error("Failed to open the store page: " + (url.empty() ? std::string("no store page set") : "refused " + url));
}
