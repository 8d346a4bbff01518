#pragma once
// The skill tree's picture: per branch a row of cables and skill buttons, each button with its
// icon and a status mark (pending or in effect). The branches' objects are scene data; Init reads
// them in child order.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/SpriteRef.h"

namespace eng {
class GameObject;
class Image;
}  // namespace eng

class VisualGeneticTube : public eng::Component {
 public:
  std::vector<eng::Ref<eng::GameObject>> cablesParents;   // one per branch: the cables, in order
  std::vector<eng::Ref<eng::GameObject>> buttonsParents;  // one per branch: the skill buttons, in order
  eng::SpriteRef cableON, cableOFF, buttonON, buttonOFF, activeSprite, pendingSprite;
  eng::Color buttonColorOFF{0.55f, 0.55f, 0.6f, 1};
  eng::Color iconColorOFF{0.4f, 0.4f, 0.45f, 1};
  eng::Color pendingColor{1, 0.75f, 0.2f, 1};
  eng::Color activeColor{0.3f, 0.85f, 0.35f, 1};
  // Built by Init, per branch and skill.
  std::vector<std::vector<eng::Ref<eng::Image>>> cables, buttons, icons, status;

  // A button is the image of a child of its branch's button parent; the icon is the image of its
  // first child, the status mark the image of that child's first child.
  void Init();
  // Cables and buttons lit up to each branch's bought level; marks on pending and applied skills
  // (applied wins); the next skill to buy keeps its full colour.
  void setFluid(const std::vector<int>& ap, const std::vector<int>& pe);
  // Hides every status mark.
  void reset();
  // The icon's sprite; empty (with an error line) outside the tree.
  eng::SpriteRef getIcon(int branch, int index) const;
};
