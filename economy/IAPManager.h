#pragma once
// A store component kept for scene data: it does nothing when it starts or each frame.
#include "engine/core/Component.h"

class IAPManager : public eng::Component {};
