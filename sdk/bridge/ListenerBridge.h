#pragma once
// A bridge whose listener registration goes to one set of listener lists; the bridge names them.
#include "sdk/bridge/IBridge.h"
#include "sdk/bridge/SdkActionLists.h"

class ListenerBridge : public IBridge {
 public:
  void addAction(const SdkAction::OnAction& a) override { actionLists().add(a); }
  void removeAction(const SdkAction::OnAction& a) override { actionLists().remove(a); }
  void addAction(const SdkAction::DoAction& a) override { actionLists().add(a); }
  void removeAction(const SdkAction::DoAction& a) override { actionLists().remove(a); }
  void addAction(const SdkAction::IsAction& a) override { actionLists().add(a); }
  void removeAction(const SdkAction::IsAction& a) override { actionLists().remove(a); }
  void addAction(const SdkAction::JumpAction& a) override { actionLists().add(a); }
  void removeAction(const SdkAction::JumpAction& a) override { actionLists().remove(a); }
  void addAction(const SdkAction::SetAction& a) override { actionLists().add(a); }
  void removeAction(const SdkAction::SetAction& a) override { actionLists().remove(a); }
  void addAction(const SdkAction::GetIntAction& a) override { actionLists().add(a); }
  void removeAction(const SdkAction::GetIntAction& a) override { actionLists().remove(a); }
  void addAction(const SdkAction::GetStringAction& a) override { actionLists().add(a); }
  void removeAction(const SdkAction::GetStringAction& a) override { actionLists().remove(a); }
  void addAction(const SdkAction::GetLongAction& a) override { actionLists().add(a); }
  void removeAction(const SdkAction::GetLongAction& a) override { actionLists().remove(a); }
  void addAction(const SdkAction::GetFloatAction& a) override { actionLists().add(a); }
  void removeAction(const SdkAction::GetFloatAction& a) override { actionLists().remove(a); }
  void addAction(const SdkAction::GetDoubleAction& a) override { actionLists().add(a); }
  void removeAction(const SdkAction::GetDoubleAction& a) override { actionLists().remove(a); }
  void addAction(const SdkAction::GetObjectAction& a) override { actionLists().add(a); }
  void removeAction(const SdkAction::GetObjectAction& a) override { actionLists().remove(a); }

  // The iPhone hooks: no bridge of this kind uses them.
  void IOS_SetIsHideIdfaReward(std::function<bool()>) override {}
  void IOS_SetIdfaRewardCallback(std::function<void(int)>) override {}
  void IOS_SetIDFACallback(std::function<void()>) override {}
  void IOS_SetAddTipsCallback(std::function<void(const std::string&)>) override {}
  void IOS_SetAudioAction(std::function<void()>, std::function<void()>) override {}

 protected:
  virtual SdkActionLists& actionLists() = 0;
};
