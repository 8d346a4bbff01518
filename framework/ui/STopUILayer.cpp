/*
 * Keeps one top container on the stage root and hands out named sub-layers inside it. The
 * container and the sub-layers are remembered through references that are checked for disposal on
 * use, so a disposed one is replaced by a new one at the next request.
 */
#include "framework/ui/STopUILayer.h"

#include "engine/pkgui/UIRoot.h"

using eng::pkgui::UIContainer;

STopUILayer* STopUILayer::instance() {
  if (STopUILayer* live = s_instance.get(); live && !live->isDisposed()) return live;
  auto layer = std::make_shared<STopUILayer>();
  eng::pkgui::UIRoot* root = eng::pkgui::UIRoot::inst();
  layer->TieSizeTo(root);
  layer->name = "UITopLayer";
  layer->setSortingOrder(1000);
  layer->batching = false;
  layer->opaque = false;
  root->AddChild(layer);
  s_instance = eng::Ref<STopUILayer>(layer.get());
  return layer.get();
}

// Leaves the new container out of _layers. GetLayer stores it afterwards, so two direct calls with
// one name add two containers.
UIContainer* STopUILayer::CreateLayer(std::string_view layerName) {
  auto layer = std::make_shared<UIContainer>();
  layer->TieSizeTo(this);
  layer->name = std::string(layerName);
  layer->batching = false;
  layer->opaque = false;
  AddChild(layer);
  return layer.get();
}

UIContainer* STopUILayer::GetLayer(std::string_view layerName) {
  if (auto it = _layers.find(layerName); it != _layers.end())
    if (UIContainer* live = it->second.get(); live && !live->isDisposed()) return live;
  UIContainer* made = CreateLayer(layerName);
  _layers[std::string(layerName)] = eng::Ref<UIContainer>(made);
  return made;
}

UIContainer* STopUILayer::SetLayerOrder(std::string_view layerName, int order) {
  UIContainer* layer = GetLayer(layerName);
  layer->setSortingOrder(order);
  return layer;
}
