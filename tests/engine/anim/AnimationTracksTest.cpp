/*
 * Plays small controllers parsed from JSON text and checks, after set numbers of 0.05 s frames,
 * what their tracks have written. Tracks address objects by a path below the animator's own
 * object, and a track with no path writes to that object itself. Vectors, angles and alpha are
 * interpolated between keys, while active flags switch at a key. A path that finds no object costs
 * only its own track and is looked up again later.
 */
#include <gtest/gtest.h>

#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Graphic.h"
#include "tests/engine/anim/AnimTestSupport.h"

namespace {
using animtest::AnimTest;

// The empty paint makes a Graphic that draws nothing but still has a color for the alpha track to
// write.
class Swatch : public eng::Graphic {
 public:
  void paint(eng::UiPainter&, const eng::Rect&) override {}
};

class AnimationTracksTest : public AnimTest {};

TEST_F(AnimationTracksTest, TracksWriteTheirChildrenLinearlyAndActiveInSteps) {
  eng::Animator* a = animated(controller(R"({
    "clips": [ { "name": "Show", "length": 1,
      "tracks": [
        { "path": "panel", "property": "position", "keys": [[0, [0, 0]], [1, [10, 20]]] },
        { "path": "panel", "property": "rotation", "keys": [[0, 0], [1, 90]] },
        { "path": "panel/icon", "property": "scale", "keys": [[0, [1, 1, 1]], [0.5, [3, 2, 1]]] },
        { "path": "panel/icon", "property": "active", "keys": [[0, true], [0.6, false]] },
        { "path": "panel", "property": "alpha", "keys": [[0.5, 1], [1, 0]] },
        { "property": "anchoredPosition", "keys": [[0, [5, 5]], [1, [5, -5]]] }
      ] } ],
    "states": [ { "name": "S", "clip": "Show" } ] })"));
  eng::GameObject* root = a->gameObject();
  eng::GameObject* panel = engine->createObject("panel", root);
  panel->transform.localPosition.z = 7;
  // Both components sit on one object, so the single alpha track has to reach the Graphic and the
  // SpriteRenderer alike.
  auto* swatch = panel->addComponent<Swatch>();
  auto* sprite = panel->addComponent<eng::SpriteRenderer>();
  eng::GameObject* icon = engine->createObject("icon", panel);

  struct Step {
    int frames;  // of 0.05 s
    float x, y, rotation, iconScale, alpha, anchoredY;
    bool iconActive;
  };
  const Step steps[] = {
      {5, 2.5f, 5, 22.5f, 2, 1, 2.5f, true},       // 0.25 s
      {7, 6, 12, 54, 3, 0.8f, -1, false},          // 0.6 s: the icon switches off at its key
      {10, 10, 20, 90, 3, 0, -5, false},           // past the end: the last pose holds
  };
  // Time carries over from row to row: 5, 12, then 22 frames in all. At 0.25 s alpha still holds
  // its first key's 1; at 0.6 s it is 0.1 s into a 0.5 s fade, so 1 - 0.1 / 0.5 = 0.8.
  for (const Step& s : steps) {
    frames(s.frames, 0.05f);
    SCOPED_TRACE(a->normalizedTime());
    EXPECT_NEAR(panel->transform.localPosition.x, s.x, 1e-3);
    EXPECT_NEAR(panel->transform.localPosition.y, s.y, 1e-3);
    EXPECT_FLOAT_EQ(panel->transform.localPosition.z, 7);  // two-component keys leave z alone
    EXPECT_NEAR(panel->transform.localEulerAngles.z, s.rotation, 1e-3);
    EXPECT_NEAR(icon->transform.localScale.x, s.iconScale, 1e-3);
    EXPECT_NEAR(swatch->color.a, s.alpha, 1e-3);
    EXPECT_NEAR(sprite->color.a, s.alpha, 1e-3);
    EXPECT_FLOAT_EQ(swatch->color.r, 1);  // alpha only
    EXPECT_NEAR(root->transform.rect.anchoredPosition.y, s.anchoredY, 1e-3);
    EXPECT_EQ(icon->activeSelf(), s.iconActive);
  }
}

TEST_F(AnimationTracksTest, MissingChildWarnsOnceAndTheOtherTracksStillPlay) {
  eng::LogCapture log;
  eng::Animator* a = animated(controller(R"({
    "clips": [ { "name": "C", "length": 1, "tracks": [
        { "path": "ghost", "property": "rotation", "keys": [[0, 0], [1, 90]] },
        { "property": "rotation", "keys": [[0, 0], [1, 90]] } ] } ],
    "states": [ { "name": "S", "clip": "C" } ] })"));
  frames(10, 0.05f);
  EXPECT_NEAR(a->gameObject()->transform.localEulerAngles.z, 45, 1e-3);
  EXPECT_EQ(log.countContaining("\"ghost\""), 1);

  // A child that appears later is picked up.
  eng::GameObject* ghost = engine->createObject("ghost", a->gameObject());
  // The late child joins at the clip's current time, not at its start: 12 frames make 0.6 s, and
  // 0.6 * 90 = 54.
  frames(2, 0.05f);
  EXPECT_NEAR(ghost->transform.localEulerAngles.z, 54, 1e-3);
}

}  // namespace
