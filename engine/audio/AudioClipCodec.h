#pragma once
// Scene data names a clip by its file under assets/audio ("coin" or "music/bed.wav"); null or ""
// leaves the field empty.
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/data/FieldCodec.h"

namespace eng {

template <>
struct FieldCodec<std::shared_ptr<AudioClip>> {
  static bool read(std::shared_ptr<AudioClip>& out, const nlohmann::json& v, LoadContext& ctx) {
    if (v.is_null()) {
      out.reset();
      return true;
    }
    if (!v.is_string()) return failKind(ctx, "a clip name (string)", v);
    const std::string name = v.get<std::string>();
    if (name.empty())
      out.reset();
    else
      out = AudioClip::load(name);
    return true;
  }
};

}  // namespace eng
