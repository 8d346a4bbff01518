#pragma once
// Scene data for sprite fields: a picture path under assets ("ima/coin.png") or a drawn shape
// ("shape:roundbox", "shape:circle", "shape:box", "shape:label"); null or "" for none.
#include "engine/data/FieldCodec.h"
#include "engine/render/SpriteRef.h"

namespace eng {

template <>
struct FieldCodec<SpriteRef> {
  // An unknown shape name fails the load; a picture file that does not exist is logged (it is
  // drawn as a box).
  static bool read(SpriteRef& out, const nlohmann::json& v, LoadContext& ctx);
};

}  // namespace eng
