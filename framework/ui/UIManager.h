#pragma once
// Owns the three UI layers that pages are instantiated on (mask, dialog, tips) and shows toasts:
// a short message on the tips layer that opens, stays two seconds, closes and goes away.
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/data/Template.h"
#include "engine/store/SettingsStore.h"
#include "framework/ui/UILayer.h"

class UIManager : public eng::Component {
 public:
  // The registered manager. When none is registered, the first active UIManager of the loaded
  // scenes is registered (and survives scene loads); null when there is none.
  static UIManager* instance();

  eng::Ref<eng::GameObject> MaskLayer;
  eng::Ref<eng::GameObject> DialogLayer;
  eng::Ref<eng::GameObject> TipsLayer;

  // The first UIManager a scene creates registers itself and survives scene loads; later ones
  // do not replace it.
  void awake() override;
  // The registered manager tells the player, as a toast, when progress cannot be saved (the
  // store is read-only or the disk full): once at start if so, and again each time saving stops.
  void start() override;
  void onDestroy() override;

  // Instantiates a page on a layer, named as its template, filling the layer (scale 1, position 0,
  // rect offsets 0). Null (logged) when the layer is not set or the template does not build.
  eng::GameObject* InitUI(const eng::Template& tmpl, UILayer layer);
  // Destroys the object (at the end of the frame); null: nothing.
  void DestroyUI(eng::GameObject* obj);

  // A copy of `obj` as its page template describes it (changes made to the live object since it
  // was built are not copied). With `root`, the copy is parented there and takes the source's
  // local scale, position and rotation. Null (logged) when `obj` is not part of a page that
  // InitUI built.
  static eng::GameObject* Clone(eng::GameObject* obj, eng::GameObject* root = nullptr);

  // Shows a toast with `msg` on the registered manager's tips layer. Without a UI root (no
  // manager in the loaded scenes) the message goes to the log instead.
  static void ShowTips(std::string_view msg);
  // The toast on this manager's tips layer ("Prefab/Tips", loaded on every call). Toasts do not
  // queue: each call adds its own page above the earlier ones.
  void showTipsHere(std::string_view msg);

  eng::GameObject* layer(UILayer layer) const;

  static constexpr const char* kCannotSaveText = "Progress cannot be saved";

 private:
  static inline eng::Ref<UIManager> _instance;
  int _cannotSaveId = 0;  // handler on the store's onCannotSave
  eng::SettingsStore* _watchedStore = nullptr;
};
