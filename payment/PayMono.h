#pragma once
// Loads the goods pictures of the web payment from the network into packaged-UI loaders. Each
// download runs as a routine on this component; one that fails logs "Error: " and its reason and
// delivers nothing.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/pkgui/UIWidgets.h"
#include "engine/render/SpriteRef.h"

class PayMono : public eng::Component {
 public:
  // The one the scene made last.
  static inline eng::Ref<PayMono> Instance;
  static constexpr double kTimeoutSeconds = 30;

  void awake() override { Instance = this; }
  void onDestroy() override {
    if (Instance.get() == this) Instance.reset();
  }

  // Downloads "http://" + url and shows it in the loader (a loader disposed meanwhile gets nothing).
  void LoadPayIcon(const std::string& url, eng::pkgui::UILoader* gLoader);
  // Downloads "https://" + url and hands the picture, ready for packaged UI, to the callback.
  void LoadPayIcon(const std::string& url, std::function<void(const eng::SpriteRef&)> action);

 private:
  eng::Routine download(std::string address, std::function<void(const eng::SpriteRef&)> deliver);
  unsigned serial_ = 0;
};
