#pragma once
// Wires the engine modules into the app loop: systems of each frame stage, the window or the
// offscreen surface, taps and keys from scripts, screenshots.
#include "engine/app/AppHooks.h"

eng::AppHooks makeGameHooks();
