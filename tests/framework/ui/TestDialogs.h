#pragma once
// Dialog classes for the tests. Each records the framework's calls in a shared journal and shows
// the page its class names.
#include <any>
#include <string>
#include <vector>

#include "framework/ui/SDialog.h"

namespace uitest {

inline std::vector<std::string> journal;

class JournalDialog : public SDialog {
 public:
  std::vector<std::any> received;
  int clicks = 0;
  eng::Button* boundButton = nullptr;

  virtual const char* page() const = 0;
  virtual float clickInterval() const { return 0; }

  void InitData(const std::vector<std::any>& args) override {
    received = args;
    note("InitData");
  }
  void OnInit() override {
    note("OnInit");
    SetContentWith(page());
  }
  void OnEnter() override { note("OnEnter"); }
  void InitTouchListener() override {
    note("InitTouchListener");
    boundButton = AddButtonClick("box/okBtn", [this] { ++clicks; }, clickInterval());
  }
  void OnClose() override { note("OnClose"); }
  void OnExit() override { note("OnExit"); }

 private:
  void note(const std::string& step) { journal.push_back(name + "." + step); }
};

// A page without an animator.
class PlainDialog : public JournalDialog {
  const char* page() const override { return "PlainPage"; }
};
// A page whose animator plays "PageClose" (0.5 s).
class AnimatedDialog : public JournalDialog {
  const char* page() const override { return "AnimatedPage"; }
};
// A page with an animator that has no "PageClose" clip.
class NoCloseClipDialog : public JournalDialog {
  const char* page() const override { return "NoCloseClipPage"; }
};
// A page template that does not exist.
class MissingPageDialog : public JournalDialog {
  const char* page() const override { return "NoSuchPage"; }
};
// Its button accepts one click per half second.
class GatedDialog : public JournalDialog {
  const char* page() const override { return "PlainPage"; }
  float clickInterval() const override { return 0.5f; }
};

namespace nested {
class InnerDialog : public JournalDialog {
  const char* page() const override { return "PlainPage"; }
};
}  // namespace nested

// Pages and controllers the dialog classes above use.
inline constexpr const char* kPlainPage = R"({
  "name": "PlainPage",
  "rect": { "anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0] },
  "children": [
    { "name": "box", "rect": { "size": [300, 300] },
      "components": [ { "type": "Image", "color": "#ff0000" } ],
      "children": [
        { "name": "okBtn", "rect": { "pos": [0, -100], "size": [200, 80] },
          "components": [ { "type": "Image", "color": "#0000ff" }, { "type": "Button" } ] } ] } ] })";

inline constexpr const char* kAnimatedPage = R"({
  "name": "AnimatedPage",
  "rect": { "anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0] },
  "components": [ { "type": "Animator", "controller": "anim/Page.json", "unscaledTime": true } ],
  "children": [ { "name": "box", "children": [
    { "name": "okBtn", "components": [ { "type": "Image" }, { "type": "Button" } ] } ] } ] })";

inline constexpr const char* kNoCloseClipPage = R"({
  "name": "NoCloseClipPage",
  "rect": { "anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0] },
  "components": [ { "type": "Animator", "controller": "anim/PageOpenOnly.json" } ] })";

inline constexpr const char* kPageController = R"({
  "name": "Page",
  "clips": [ { "name": "PageOpen", "length": 0.2, "tracks": [] },
             { "name": "PageClose", "length": 0.5, "tracks": [] } ],
  "states": [ { "name": "PageOpen", "clip": "PageOpen" }, { "name": "PageClose", "clip": "PageClose" } ],
  "defaultState": "PageOpen" })";

inline constexpr const char* kOpenOnlyController = R"({
  "name": "PageOpenOnly",
  "clips": [ { "name": "PageOpen", "length": 0.2, "tracks": [] } ],
  "states": [ { "name": "PageOpen", "clip": "PageOpen" } ],
  "defaultState": "PageOpen" })";

}  // namespace uitest
