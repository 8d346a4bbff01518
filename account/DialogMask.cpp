#include "account/DialogMask.h"

#include "engine/core/GameObject.h"
#include "framework/ui/SDialogManager.h"

void DialogMask::awake() {
  maskImage = gameObject()->getComponent<eng::Image>();
  if (maskImage) maskImage->setEnabled(false);
  eng::Ref<DialogMask> self(this);
  auto follow = [self](std::type_index) {
    if (DialogMask* mask = self.get()) mask->Follow();
  };
  SDialogManager::listener().OnDialogOpen(this, follow);
  SDialogManager::listener().OnDialogClose(this, follow);
  Follow();
}

void DialogMask::onDestroy() { SDialogManager::listener().Remove(this); }

void DialogMask::Follow() {
  const bool any = SDialogManager::instance().hasAnyDialog();
  if (maskImage) maskImage->setEnabled(any);
  gameObject()->setActive(any);
}
