#pragma once
// Position, rotation and scale of an object; UI objects also carry the rect fields that the UI
// layout reads (anchors, pivot, anchored position, size delta).
#include "engine/core/Math.h"

namespace eng {

struct RectData {
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 anchoredPosition{0, 0};
  Vec2 sizeDelta{100, 100};

  // Offsets of the rect's corners from its anchors, derived from the fields above.
  Vec2 offsetMin() const { return anchoredPosition - Vec2{sizeDelta.x * pivot.x, sizeDelta.y * pivot.y}; }
  Vec2 offsetMax() const {
    return anchoredPosition + Vec2{sizeDelta.x * (1 - pivot.x), sizeDelta.y * (1 - pivot.y)};
  }
  void setOffsetMin(Vec2 v);
  void setOffsetMax(Vec2 v);
};

struct Transform {
  Vec3 localPosition{};
  Vec3 localEulerAngles{};  // degrees
  Vec3 localScale{1, 1, 1};
  bool isRect = false;
  RectData rect{};
};

inline void RectData::setOffsetMin(Vec2 v) {
  Vec2 max = offsetMax();
  sizeDelta = max - v;
  anchoredPosition = v + Vec2{sizeDelta.x * pivot.x, sizeDelta.y * pivot.y};
}

inline void RectData::setOffsetMax(Vec2 v) {
  Vec2 min = offsetMin();
  sizeDelta = v - min;
  anchoredPosition = min + Vec2{sizeDelta.x * pivot.x, sizeDelta.y * pivot.y};
}

}  // namespace eng
