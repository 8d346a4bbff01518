/*
 * Init turns the scene's branch objects into image lists indexed by branch and skill, and the
 * other methods work on those lists. It has to run first, since with empty lists setFluid and
 * reset change nothing and getIcon returns an empty sprite. Gaps in the scene are kept as null
 * entries or empty branches, so indices stay aligned and the lookups simply skip them.
 */
#include "world/VisualGeneticTube.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"

namespace {

eng::Image* imageOf(eng::GameObject* g) { return g ? g->getComponent<eng::Image>() : nullptr; }

eng::GameObject* firstChild(eng::GameObject* g) { return g && g->childCount() > 0 ? g->child(0) : nullptr; }

// Returns null for an index outside the lists as well as for an entry without an image, so callers
// need a single test.
eng::Image* at(const std::vector<std::vector<eng::Ref<eng::Image>>>& list, std::size_t b, std::size_t i) {
  if (b >= list.size() || i >= list[b].size()) return nullptr;
  return list[b][i].get();
}

int levelOf(const std::vector<int>& v, std::size_t b) { return b < v.size() ? v[b] : 0; }

}  // namespace

void VisualGeneticTube::Init() {
  cables.assign(cablesParents.size(), {});
  for (std::size_t b = 0; b < cablesParents.size(); ++b)
    if (eng::GameObject* p = cablesParents[b].get())
      for (const auto& c : p->children()) cables[b].emplace_back(imageOf(c.get()));
  buttons.assign(buttonsParents.size(), {});
  icons.assign(buttonsParents.size(), {});
  status.assign(buttonsParents.size(), {});
  for (std::size_t b = 0; b < buttonsParents.size(); ++b) {
    eng::GameObject* p = buttonsParents[b].get();
    // The branch keeps its empty lists, so later branches hold their numbers.
    if (!p) continue;
    for (const auto& c : p->children()) {
      eng::GameObject* icon = firstChild(c.get());
      buttons[b].emplace_back(imageOf(c.get()));
      icons[b].emplace_back(imageOf(icon));
      // A null icon passes through firstChild and imageOf as null, and an entry is still added,
      // keeping all three lists equally long.
      status[b].emplace_back(imageOf(firstChild(icon)));
    }
  }
}

void VisualGeneticTube::setFluid(const std::vector<int>& ap, const std::vector<int>& pe) {
  const eng::Color white = eng::Color::white();
  const std::size_t n = std::max(cables.size(), buttons.size());
  for (std::size_t b = 0; b < n; ++b) {
    // Both levels count from the branch's start, so pending includes what is applied. With a = 2
    // and p = 3, skills 0 and 1 are marked active and 2 pending; skill 3 has no mark and the OFF
    // button at full colour, and from 4 on everything is dimmed.
    const int a = levelOf(ap, b), p = levelOf(pe, b), m = std::max(a, p);
    // Cables and buttons may differ in number; the longer row sets the loop, and at() gives null
    // past the end of the shorter.
    const std::size_t count = std::max(b < cables.size() ? cables[b].size() : 0, b < buttons.size() ? buttons[b].size() : 0);
    for (std::size_t k = 0; k < count; ++k) {
      const int i = static_cast<int>(k);
      if (eng::Image* c = at(cables, b, k)) {
        // The first cable is hidden altogether while the branch has no level, whereas the others
        // only switch to the OFF sprite.
        if (i == 0) c->gameObject()->setActive(m > 0);
        c->sprite = i < m ? cableON : cableOFF;
      }
      if (eng::Image* s = at(status, b, k)) {
        if (i < a) {
          s->sprite = activeSprite;
          s->color = activeColor;
        } else if (i < p) {
          s->sprite = pendingSprite;
          s->color = pendingColor;
        }
        s->gameObject()->setActive(i < a || i < p);
      }
      if (eng::Image* btn = at(buttons, b, k)) {
        btn->sprite = i < m ? buttonON : buttonOFF;
        btn->color = i <= m ? white : buttonColorOFF;
      }
      if (eng::Image* ic = at(icons, b, k)) ic->color = i <= m ? white : iconColorOFF;
    }
  }
}

void VisualGeneticTube::reset() {
  for (const auto& branch : status)
    for (const auto& s : branch)
      if (eng::Image* img = s.get()) img->gameObject()->setActive(false);
}

eng::SpriteRef VisualGeneticTube::getIcon(int branch, int index) const {
  const std::size_t countc = branch >= 0 && static_cast<std::size_t>(branch) < icons.size() ? icons[static_cast<std::size_t>(branch)].size() : 0;
  eng::Log::info("b: " + std::to_string(branch) + "   s: " + std::to_string(index) + "    countb: " +
                 std::to_string(icons.size()) + "   countc: " + std::to_string(countc));
  // Negative numbers must be turned away before the casts below, which would wrap them to huge
  // unsigned indices.
  if (branch < 0 || index < 0) {
    eng::Log::error("VisualGeneticTube: no icon at branch " + std::to_string(branch) + ", skill " + std::to_string(index));
    return {};
  }
  if (eng::Image* ic = at(icons, static_cast<std::size_t>(branch), static_cast<std::size_t>(index))) return ic->sprite;
  eng::Log::error("VisualGeneticTube: no icon at branch " + std::to_string(branch) + ", skill " + std::to_string(index));
  return {};
}
