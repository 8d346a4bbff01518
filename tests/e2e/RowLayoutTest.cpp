// The business rows as the player reads them, measured on the real scene: at levels 0, 1, 57 and
// 4500 of every list, with the gold short and with gold to spare, every text a row shows stands
// out from what is drawn behind it (contrast of at least 4.5:1), no two texts or icons of a row
// overlap, the icon circles stand inside the screen's width and the diamond counter inside the
// screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "economy/BuyAmount.h"
#include "economy/GameWallet.h"
#include "economy/IdleFloat.h"
#include "economy/ScrollObjectsManager.h"
#include "engine/core/GameObject.h"
#include "engine/data/SceneLoader.h"
#include "engine/render/Fonts.h"
#include "engine/render/TextAnchor.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasTraversal.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "economy/ForSaleObject.h"
#include "tests/support/GameScene.h"

namespace {

// What the UI draws, in draw order, with its rect in canvas units.
struct Drawn {
  eng::GameObject* object;
  eng::Graphic* graphic;
  eng::Rect rect;
};

std::vector<Drawn> drawList() {
  std::vector<Drawn> out;
  for (eng::Canvas* canvas : eng::CanvasTraversal::rootCanvases())
    eng::CanvasTraversal::walk(*canvas, [&out](eng::GameObject& g, const eng::UiFrame& f, const eng::Rect*) {
      for (eng::Graphic* gr : g.getComponents<eng::Graphic>())
        if (gr->isActiveAndEnabled()) out.push_back({&g, gr, f.world()});
      return true;
    });
  return out;
}

// WCAG relative luminance and contrast ratio.
double channel(float c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); }
double luminance(eng::Color c) { return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b); }
double contrast(eng::Color a, eng::Color b) {
  const double la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}
eng::Color over(eng::Color top, eng::Color below) {
  const float a = top.a;
  return {top.r * a + below.r * (1 - a), top.g * a + below.g * (1 - a), top.b * a + below.b * (1 - a), 1};
}

std::string hex(eng::Color c) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "#%02x%02x%02x", static_cast<int>(std::lround(c.r * 255)),
                static_cast<int>(std::lround(c.g * 255)), static_cast<int>(std::lround(c.b * 255)));
  return buf;
}

bool isAncestorOrSelf(const eng::GameObject* a, const eng::GameObject* b) {
  for (const eng::GameObject* p = b; p; p = p->parent())
    if (p == a) return true;
  return false;
}

// A solid colour area (a plain box or a drawn shape); pictures are not solid.
bool solid(const eng::Graphic* g) {
  if (auto* img = dynamic_cast<const eng::Image*>(g)) return img->sprite.empty() || img->sprite.isShape();
  return false;
}

// The area an image covers (a horizontally filled bar only its filled part).
eng::Rect covered(const Drawn& d) {
  eng::Rect r = d.rect;
  if (auto* img = dynamic_cast<const eng::Image*>(d.graphic);
      img && img->type == eng::Image::Type::Filled && img->fillMethod == eng::Image::FillMethod::Horizontal) {
    const float w = r.width * std::clamp(img->fillAmount, 0.0f, 1.0f);
    if (img->fillOrigin == 1) r.x += r.width - w;
    r.width = w;
  }
  return r;
}

// The glyphs' box of a text, placed in its rect by its alignment (a wrapped text in lines).
eng::Rect glyphBox(const eng::Text& t, const eng::Rect& rect) {
  float w = t.preferredWidth(), h = t.preferredHeight();
  if (t.horizontalOverflow == eng::HorizontalWrapMode::Wrap && w > rect.width && rect.width > 0) {
    h *= std::ceil(w / rect.width);
    w = rect.width;
  }
  const float x = rect.x + (rect.width - w) * eng::anchorX(t.alignment);
  const float top = rect.y + rect.height - (rect.height - h) * eng::anchorY(t.alignment);
  return {x, top - h, w, h};
}

// The boxes of a one-line text's runs of glyphs: a gap of two spaces or more leaves room for an
// icon drawn there (the prestige rows' "x       5" holds a star in its gap).
std::vector<eng::Rect> glyphRuns(const eng::Text& t, const eng::Rect& box) {
  if (t.horizontalOverflow == eng::HorizontalWrapMode::Wrap && box.height > t.preferredHeight() * 1.5f) return {box};
  std::vector<eng::Rect> runs;
  const std::string& s = t.text;
  std::size_t i = 0;
  while (i < s.size()) {
    while (i < s.size() && s[i] == ' ') ++i;
    std::size_t j = i;
    while (j < s.size() && !(s[j] == ' ' && j + 1 < s.size() && s[j + 1] == ' ')) ++j;
    if (j > i) {
      const float x0 = i == 0 ? 0 : eng::Fonts::measure(s.substr(0, i), t.fontSize).x;
      const float w = eng::Fonts::measure(s.substr(i, j - i), t.fontSize).x;
      runs.push_back({box.x + x0, box.y, w, box.height});
    }
    i = j;
  }
  return runs;
}

bool overlap(const eng::Rect& a, const eng::Rect& b, float tolerance) {
  return a.x + tolerance < b.x + b.width && b.x + tolerance < a.x + a.width && a.y + tolerance < b.y + b.height &&
         b.y + tolerance < a.y + a.height;
}
bool inside(const eng::Rect& inner, const eng::Rect& outer) {
  return inner.x >= outer.x - 0.5f && inner.y >= outer.y - 0.5f && inner.x + inner.width <= outer.x + outer.width + 0.5f &&
         inner.y + inner.height <= outer.y + outer.height + 0.5f;
}

std::string describe(const eng::GameObject* row, const eng::GameObject* g) {
  std::string p = g->path();
  const std::string base = row->path() + "/";
  return p.starts_with(base) ? p.substr(base.size()) : p;
}

class RowLayout : public pgtest::GameSceneTest {
 protected:
  // A fresh engine (and settings store) for the next state.
  void restart() {
    engine.reset();
    engine = std::make_unique<eng::Engine>();
    pgtest::installGameScene(*engine);
  }

  // Every row of every list at `level`: even rows wait for a tap, rows 0 and 1 have a manager
  // (so the fast ones run continuously), and the gold is short or to spare (and then the buy
  // amount is MAX, the longest "+" count).
  void loadAt(int level, bool rich) {
    BuyAmount::curAmount = rich ? BuyType::MAX : BuyType::ONE;
    for (const char* t : {"GOOD", "BAD", "PRESTIGE"})
      for (int n = 0; n < 10; ++n) {
        const std::string k = std::to_string(n);
        eng::Prefs::SetInt(std::string(t) + "incomeObject" + k, level);
        if (n % 2 == 0) eng::Prefs::SetFloat(std::string(t) + "bufforProgressKey" + k, 1e9f);
        if (n < 2) eng::Prefs::SetInt(std::string(t) + "managerKey" + k, 1);
      }
    ASSERT_TRUE(eng::SceneLoader::loadInto(*engine, "Usa"));
    frames(1);
    GameWallet::totalGold(rich ? IdleFloat(1.0f, 200) : IdleFloat(0.0f));
    GameWallet::totalPrestige(rich ? IdleFloat(1.0f, 200) : IdleFloat(0.0f));
    frames(3);  // prices re-coloured, buttons tinted
  }

  // Opens each list in turn (as its tab does) and checks the rows it shows; failures name the
  // state, the row and the texts.
  void checkRows(const std::string& state) {
    const char* tabs[] = {"GoodTab", "EvilTab", "PrestigeTab"};
    for (int t = 0; t < 3; ++t) {
      engine->find(std::string("Canvas/BottomBar/") + tabs[t])->getComponent<eng::Toggle>()->setIsOn(true);
      frames(60);  // the list slides in
      const std::vector<Drawn> drawn = drawList();
      eng::Canvas* canvas = eng::CanvasTraversal::rootCanvases().front();
      const eng::Rect screen = eng::RectTransform::worldRect(canvas->gameObject());
      texts_ = 0;
      for (ForSaleObject* r : rowsOf(t))
        if (r->gameObject()->child(0)->activeInHierarchy()) checkRow(state + ", " + tabs[t], r->gameObject(), drawn, screen);
      EXPECT_GE(texts_, 4) << state << ", " << tabs[t] << ": the open list shows its rows' texts";
    }
  }
  int texts_ = 0;  // texts measured on the open list

  static std::vector<ForSaleObject*> rowsOf(int t) {
    std::vector<ForSaleObject*> out;
    for (const auto& r : ScrollObjectsManager::Instance->objects[static_cast<std::size_t>(t)])
      if (ForSaleObject* row = r.get()) out.push_back(row);
    return out;
  }

  void checkRow(const std::string& state, eng::GameObject* row, const std::vector<Drawn>& drawn, const eng::Rect& screen) {
    std::vector<std::size_t> mine;
    for (std::size_t i = 0; i < drawn.size(); ++i)
      if (isAncestorOrSelf(row, drawn[i].object)) mine.push_back(i);

    // A text's glyph runs, or a picture: a drawn circle by its round outline, others by their box.
    struct Item { std::size_t at; std::vector<eng::Rect> boxes; bool text; bool circle; };
    std::vector<Item> items;
    for (std::size_t k = 0; k < mine.size(); ++k) {
      const Drawn& d = drawn[mine[k]];
      if (auto* t = dynamic_cast<eng::Text*>(d.graphic)) {
        if (t->text.empty() || t->shownColor().a <= 0.01f) continue;
        const eng::Rect box = glyphBox(*t, d.rect);
        // Hidden under an opaque part of the row drawn after it (the not-yet-bought view); a text
        // that such a part covers only in part is cut off.
        bool hidden = false;
        const Drawn* cut = nullptr;
        for (std::size_t j = k + 1; j < mine.size() && !hidden; ++j) {
          const Drawn& above = drawn[mine[j]];
          if (!solid(above.graphic) || above.graphic->shownColor().a < 0.99f) continue;
          hidden = inside(box, covered(above));
          if (!hidden && !cut && overlap(box, covered(above), 1.0f)) cut = &above;
        }
        if (hidden) continue;
        if (cut)
          ADD_FAILURE() << state << ": in " << row->path() << ", " << describe(row, d.object) << " \"" << t->text
                        << "\" is cut off by " << describe(row, cut->object);
        const std::vector<eng::Rect> runs = glyphRuns(*t, box);
        items.push_back({mine[k], runs, true, false});
        ++texts_;
        checkContrast(state, row, drawn, mine[k], runs);
      } else if (auto* img = dynamic_cast<eng::Image*>(d.graphic)) {
        const bool icon = (!img->sprite.empty() && !img->sprite.isShape()) || img->sprite.path == "shape:circle";
        if (icon && img->shownColor().a > 0.01f)
          items.push_back({mine[k], {d.rect}, false, img->sprite.path == "shape:circle"});
        if (img->sprite.path == "shape:circle" && d.object->name == "iconBg") {
          EXPECT_TRUE(d.rect.x >= screen.x && d.rect.x + d.rect.width <= screen.x + screen.width)
              << state << ": the icon circle of " << row->path() << " leaves the screen";
        }
      }
    }
    for (std::size_t a = 0; a < items.size(); ++a)
      for (std::size_t b = a + 1; b < items.size(); ++b) {
        const Drawn& da = drawn[items[a].at];
        const Drawn& db = drawn[items[b].at];
        // A picture holds what is drawn on it (the icon in its circle, the "i" on its button).
        if ((!items[a].text && isAncestorOrSelf(da.object, db.object)) ||
            (!items[b].text && isAncestorOrSelf(db.object, da.object)))
          continue;
        if (touches(items[a].boxes, items[a].circle, items[b].boxes, items[b].circle))
          ADD_FAILURE() << state << ": in " << row->path() << ", " << describe(row, da.object) << " "
                        << label(da) << " overlaps " << describe(row, db.object) << " " << label(db);
      }
  }

  // Whether two items' shapes meet by more than a unit.
  static bool touches(const std::vector<eng::Rect>& a, bool aRound, const std::vector<eng::Rect>& b, bool bRound) {
    constexpr float kTolerance = 1.0f;
    for (const eng::Rect& ra : a)
      for (const eng::Rect& rb : b) {
        if (!aRound && !bRound) {
          if (overlap(ra, rb, kTolerance)) return true;
          continue;
        }
        const eng::Rect& round = aRound ? ra : rb;
        const eng::Rect& other = aRound ? rb : ra;
        const float r = round.width * 0.5f;
        const eng::Vec2 c{round.x + r, round.y + round.height * 0.5f};
        float dist;
        if (aRound && bRound) {
          const eng::Vec2 c2{other.x + other.width * 0.5f, other.y + other.height * 0.5f};
          dist = std::hypot(c.x - c2.x, c.y - c2.y) - other.width * 0.5f;
        } else {
          const float nx = std::clamp(c.x, other.x, other.x + other.width);
          const float ny = std::clamp(c.y, other.y, other.y + other.height);
          dist = std::hypot(c.x - nx, c.y - ny);
        }
        if (dist + kTolerance < r) return true;
      }
    return false;
  }

  static std::string label(const Drawn& d) {
    if (auto* t = dynamic_cast<eng::Text*>(d.graphic)) return "\"" + t->text + "\"";
    return "(picture)";
  }

  // The colour behind a point: every solid area drawn before the text, blended in order. A picture
  // behind a text cannot be measured and counts as a failure.
  void checkContrast(const std::string& state, eng::GameObject* row, const std::vector<Drawn>& drawn, std::size_t at,
                     const std::vector<eng::Rect>& runs) {
    const auto* text = static_cast<const eng::Text*>(drawn[at].graphic);
    double worst = 1e9;
    eng::Color worstBehind{};
    std::vector<eng::Vec2> points;
    for (const eng::Rect& box : runs)
      for (float f : {0.03f, 0.5f, 0.97f}) points.push_back({box.x + box.width * f, box.y + box.height * 0.5f});
    for (const eng::Vec2 p : points) {
      eng::Color behind{0, 0, 0, 1};
      const Drawn* picture = nullptr;  // a picture under the text, unless an opaque area covers it
      for (std::size_t i = 0; i < at; ++i) {
        const Drawn& d = drawn[i];
        if (dynamic_cast<const eng::Text*>(d.graphic) || !covered(d).contains(p)) continue;
        const eng::Color c = d.graphic->shownColor();
        if (c.a <= 0.01f) continue;
        if (!solid(d.graphic)) {
          picture = &d;
          continue;
        }
        if (c.a >= 1) picture = nullptr;
        behind = over(c, behind);
      }
      if (picture) {
        ADD_FAILURE() << state << ": " << row->path() << " text \"" << text->text << "\" stands on a picture ("
                      << describe(row, picture->object) << ")";
        return;
      }
      const double ratio = contrast(over(text->shownColor(), behind), behind);
      if (ratio < worst) {
        worst = ratio;
        worstBehind = behind;
      }
    }
    if (worst < 4.5) {
      const eng::Color fg = over(text->shownColor(), worstBehind);
      ADD_FAILURE() << state << ": " << row->path() << " text " << describe(row, drawn[at].object) << " \"" << text->text
                    << "\" has contrast " << worst << ":1 (needs 4.5:1): " << hex(fg) << " on " << hex(worstBehind);
    }
  }
};

TEST_F(RowLayout, EveryRowIsLegibleAndUnclutteredAtEveryLevelOfEveryList) {
  for (const int level : {0, 1, 57, 4500})
    for (const bool rich : {false, true}) {
      std::ostringstream state;
      state << "level " << level << (rich ? ", gold to spare" : ", no gold");
      SCOPED_TRACE(state.str());
      restart();
      loadAt(level, rich);
      checkRows(state.str());
    }
}

TEST_F(RowLayout, TheDiamondCounterStandsInsideTheScreen) {
  ASSERT_TRUE(eng::SceneLoader::loadInto(*engine, "Usa"));
  frames(2);
  eng::Canvas* canvas = eng::CanvasTraversal::rootCanvases().front();
  const eng::Rect screen = eng::RectTransform::worldRect(canvas->gameObject());
  eng::GameObject* counter = engine->find("Canvas/TopBar/DiamondCounter");
  ASSERT_NE(counter, nullptr);
  for (const Drawn& d : drawList())
    if (isAncestorOrSelf(counter, d.object)) {
      eng::Rect r = d.rect;
      if (auto* t = dynamic_cast<eng::Text*>(d.graphic)) r = glyphBox(*t, d.rect);
      EXPECT_TRUE(inside(r, screen)) << d.object->path() << " at x " << r.x << " .. " << r.x + r.width;
    }
}

}  // namespace
