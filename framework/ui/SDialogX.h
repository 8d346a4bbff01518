#pragma once
// A base for a dialog class T with static shortcuts to the manager. No dialog derives from it.
#include <any>
#include <memory>
#include <vector>

#include "framework/ui/SDialog.h"
#include "framework/ui/SDialogManager.h"

template <class T>
class SDialogX : public SDialog {
 public:
  static std::shared_ptr<T> OpenDialog(std::vector<std::any> args = {}) {
    return SDialogManager::instance().OpenDialog<T>(std::move(args));
  }
  static bool isShowing() { return SDialogManager::instance().HasDialog<T>(); }
};
