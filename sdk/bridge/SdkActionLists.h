/*
 * Sorts listeners into lists by their static type: add and remove call the private list overloads,
 * and the compiler picks the vector from the argument's listener kind.
 */
#pragma once
// The eleven ordered listener lists of a bridge, one per listener kind: adding appends
// (duplicates allowed), removing drops the first equal entry.
#include <algorithm>
#include <vector>

#include "sdk/bridge/SdkAction.h"

struct SdkActionLists {
  std::vector<SdkAction::OnAction> _onActions;
  std::vector<SdkAction::DoAction> _doActions;
  std::vector<SdkAction::IsAction> _isActions;
  std::vector<SdkAction::JumpAction> _jumpActions;
  std::vector<SdkAction::SetAction> _setActions;
  std::vector<SdkAction::GetIntAction> _getIntActions;
  std::vector<SdkAction::GetStringAction> _getStringActions;
  std::vector<SdkAction::GetLongAction> _getLongActions;
  std::vector<SdkAction::GetFloatAction> _getFloatActions;
  // GetDoubleAction has the same signature as GetFloatAction; only its DoubleKind tag makes it a
  // separate type, without which the two list overloads would clash.
  std::vector<SdkAction::GetDoubleAction> _getDoubleActions;
  std::vector<SdkAction::GetObjectAction> _getObjectActions;

  // Takes a finished listener, not a bare lambda, which would convert to several kinds and make
  // the overload ambiguous. Appending can move the elements, so code that walks a list while
  // callbacks may change it needs a copy.
  template <class L> void add(const L& a) { list(a).push_back(a); }
  template <class L> void remove(const L& a) {
    auto& l = list(a);
    auto it = std::find(l.begin(), l.end(), a);
    // A listener that was not added is ignored.
    if (it != l.end()) l.erase(it);
  }

 private:
  // The parameter is unnamed because only its type matters; returning a reference lets the caller
  // change the member itself.
  auto& list(const SdkAction::OnAction&) { return _onActions; }
  auto& list(const SdkAction::DoAction&) { return _doActions; }
  auto& list(const SdkAction::IsAction&) { return _isActions; }
  auto& list(const SdkAction::JumpAction&) { return _jumpActions; }
  auto& list(const SdkAction::SetAction&) { return _setActions; }
  auto& list(const SdkAction::GetIntAction&) { return _getIntActions; }
  auto& list(const SdkAction::GetStringAction&) { return _getStringActions; }
  auto& list(const SdkAction::GetLongAction&) { return _getLongActions; }
  auto& list(const SdkAction::GetFloatAction&) { return _getFloatActions; }
  auto& list(const SdkAction::GetDoubleAction&) { return _getDoubleActions; }
  auto& list(const SdkAction::GetObjectAction&) { return _getObjectActions; }
};
