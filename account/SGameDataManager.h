#pragma once
// Sets or raises the wallet's diamonds for the account and payment layer and announces each
// change on its event list (with the amount as the one argument).
#include <cstdint>

#include "framework/core/SEventDispatch.h"
#include "framework/core/SManager.h"

class SGameDataManager : public SManager<SGameDataManager> {
 public:
  enum class GemsEventType { OnGemsAdd = 0, OnGemsSet = 1 };
  class Listener : public SEventDispatch<GemsEventType> {
   public:
    void OnGemsAdd(const void* objKey, ArgsAction callback) { Add(objKey, GemsEventType::OnGemsAdd, std::move(callback)); }
    void OnGemsSet(const void* objKey, ArgsAction callback) { Add(objKey, GemsEventType::OnGemsSet, std::move(callback)); }
  };
  static Listener& listener();

  // Raises OnGemsAdd with [num], then the wallet's diamonds become theirs + num. Never uploads.
  static void AddGems(std::int32_t num);
  // Raises OnGemsSet with [num], then the wallet's diamonds become num.
  static void SetGems(std::int32_t num);
};
