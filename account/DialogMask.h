#pragma once
// Dims the screen behind dialogs: shown while any dialog is registered (also the loading page and
// a dialog playing its close animation), hidden once the last one is gone.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"

class DialogMask : public eng::Component {
 public:
  eng::Ref<eng::Image> maskImage;

  void awake() override;
  void onDestroy() override;

 private:
  void Follow();
};
