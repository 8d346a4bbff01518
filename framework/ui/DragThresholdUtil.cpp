/*
 * Scales the UI drag threshold with the screen's density at start, and never lowers it.
 */
#include "framework/ui/DragThresholdUtil.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Screen.h"
#include "engine/ui/EventSystem.h"

void DragThresholdUtil::start() {
  auto* events = eng::FindObjectOfType<eng::EventSystem>();
  if (!events) {
    eng::Log::warning("DragThresholdUtil: the scene has no UI event system; the drag threshold stays as it is");
    return;
  }
  const int old = static_cast<int>(events->pixelDragThreshold);
  // At 320 dpi a threshold of 10 becomes 20; at 96 dpi it comes to 6, and the max keeps 10.
  const int scaled = static_cast<int>(eng::Screen::dpi() * static_cast<float>(old) / 160.0f);
  const int now = std::max(old, scaled);
  events->pixelDragThreshold = static_cast<float>(now);
  eng::Log::info(std::to_string(old) + "  now: " + std::to_string(now));
}
