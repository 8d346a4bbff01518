/*
 * Turns a JSON value into a SpriteRef, rejecting wrong types and unknown shapes but only warning
 * about absent picture files.
 */
#include "engine/render/SpriteRefCodec.h"

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/data/Resources.h"

namespace eng {

bool FieldCodec<SpriteRef>::read(SpriteRef& out, const nlohmann::json& v, LoadContext& ctx) {
  if (v.is_null()) {
    out = {};
    return true;
  }
  if (!v.is_string()) return failKind(ctx, "a sprite path or \"shape:NAME\"", v);
  SpriteRef ref(v.get<std::string>());
  if (ref.isShape() && ref.shape() == ShapeKind::None)
    return ctx.fail("unknown shape \"" + ref.path + "\" (use shape:box, shape:roundbox, shape:circle, shape:label)");
  if (!ref.empty() && !ref.isShape()) {
    // Passing the error code keeps a filesystem error from throwing; it then counts as not found.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(Resources::path(ref.path), ec))
      Log::warning(ctx.file() + ": " + ctx.jsonPath() + ": sprite \"" + ref.path + "\" not found; drawn as a box");
  }
  // Assigned only after the checks, so a failed read leaves `out` unchanged.
  out = std::move(ref);
  return true;
}

}  // namespace eng
