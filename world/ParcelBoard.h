#pragma once
// The reward board over an opened parcel: the amount, and the gold or diamond picture.
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace eng {
class Animator;
class Image;
class Text;
}  // namespace eng
class Parcel;
class TextCenterer;

class ParcelBoard : public eng::Component {
 public:
  eng::Ref<TextCenterer> text;
  eng::Ref<eng::Animator> anim;  // trigger "show"
  std::vector<eng::Ref<eng::Image>> images;
  eng::Ref<eng::Text> textImg;
  int hashShow;
  // The parcel showing this board now; an earlier parcel's fade leaves the board alone.
  eng::Ref<Parcel> holder;

  ParcelBoard();

  void setAlpha(float a);
  // The amount on the label, "show", fully opaque.
  void beginAnim(std::string_view label);
};
