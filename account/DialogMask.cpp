/*
 * Switches a mask image on and off with the dialogs that the manager holds. On waking, the object
 * moves to the UI's mask layer and registers Follow for dialogs opening and closing; its
 * destruction removes both registrations.
 */
#include "account/DialogMask.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "framework/ui/SDialogManager.h"
#include "framework/ui/UIManager.h"

void DialogMask::awake() {
  // Under the dialogs and above the game, whatever the scene's order.
  UIManager* ui = UIManager::instance();
  if (ui && ui->MaskLayer) {
    // The UI root survives scene loads; a scene loaded again brings a second mask, which goes.
    for (const auto& child : ui->MaskLayer->children())
      if (child.get() != gameObject() && child->getComponent<DialogMask>() && !child->destroyRequested()) {
        // Leaves before anything is registered, so the surplus mask never listens. A mask already
        // marked for destruction does not count as the first one.
        eng::Destroy(gameObject());
        return;
      }
  }
  if (ui && ui->MaskLayer && gameObject()->parent() != ui->MaskLayer.get()) {
    gameObject()->setParent(ui->MaskLayer.get());
    eng::Transform& t = gameObject()->transform;
    t.localScale = {1, 1, 1};
    t.localPosition = {0, 0, 0};
    t.rect.setOffsetMin({0, 0});
    t.rect.setOffsetMax({0, 0});
  }
  maskImage = gameObject()->getComponent<eng::Image>();
  if (maskImage) maskImage->setEnabled(false);
  // The listeners go through this reference and do nothing once the component is gone.
  eng::Ref<DialogMask> self(this);
  auto follow = [self](std::type_index) {
    if (DialogMask* mask = self.get()) mask->Follow();
  };
  SDialogManager::listener().OnDialogOpen(this, follow);
  SDialogManager::listener().OnDialogClose(this, follow);
  // Dialogs may already be open when the mask wakes, and no event would report them.
  Follow();
}

void DialogMask::onDestroy() { SDialogManager::listener().Remove(this); }

void DialogMask::Follow() {
  // Asks the manager afresh instead of counting events, so a repeated event cannot upset the
  // state.
  const bool any = SDialogManager::instance().hasAnyDialog();
  if (maskImage) maskImage->setEnabled(any);
  gameObject()->setActive(any);
}
