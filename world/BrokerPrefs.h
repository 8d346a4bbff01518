#pragma once
// A scene marker without behaviour.
#include "engine/core/Component.h"

class BrokerPrefs : public eng::Component {};
