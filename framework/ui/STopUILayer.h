#pragma once
// A full-screen container above everything else on the packaged UI's stage, holding named
// sub-layers. Touches pass through where nothing is.
#include <map>
#include <string>
#include <string_view>

#include "engine/pkgui/UIContainer.h"

class STopUILayer : public eng::pkgui::UIContainer {
 public:
  // Made on first read: the stage's size (and kept so), sorting order 1000, named "UITopLayer".
  static STopUILayer* instance();
  static bool exists() { return static_cast<bool>(s_instance.get()); }
  eng::pkgui::UIContainer* CreateLayer(std::string_view layerName);
  // The layer of that name, made on first request.
  eng::pkgui::UIContainer* GetLayer(std::string_view layerName);
  eng::pkgui::UIContainer* operator[](std::string_view layerName) { return GetLayer(layerName); }
  eng::pkgui::UIContainer* SetLayerOrder(std::string_view layerName, int order);

 private:
  static inline eng::Ref<STopUILayer> s_instance;
  std::map<std::string, eng::Ref<eng::pkgui::UIContainer>, std::less<>> _layers;
};
