#pragma once
// A short toast on the tips layer; nothing without a UI manager.
#include <string_view>

#include "framework/ui/UIManager.h"

inline void AccountToast(std::string_view message) {
  if (UIManager* ui = UIManager::instance()) ui->ShowTips(message);
}
