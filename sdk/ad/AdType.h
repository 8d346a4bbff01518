#pragma once
// The kinds of ad callback that reach the game's ad listeners, and the listener type.
#include <cstdint>

#include "sdk/bridge/SdkListener.h"

enum class AdType : std::int32_t { AdShow = 0, AdReward = 1, AdClose = 2, AdFail = 3, AdClick = 4 };

// (position id, kind); copies of one listener compare equal, so it can be removed again.
using AdAction = SdkListener<void(int position, AdType type)>;
