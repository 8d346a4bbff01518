/*
 * Ties the rendering components to the names that scene data uses for them.
 * registerRenderComponents() adds each component to the shared registry with its fields, and for
 * particles also its callable methods. Plain members are bound by member pointer; values that need
 * checking or several setter calls go through reader functions, which return false after reporting
 * a failure on the load context.
 */
#include "engine/render/RegisterRender.h"

#include "engine/data/Registry.h"
#include "engine/render/Camera.h"
#include "engine/render/EnumField.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRefCodec.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"

namespace eng {

namespace {

// "colors": {"_NearColor": "#..."} and "floats": {"_Near": 1.5} of a sprite renderer.
bool readColors(SpriteRenderer& r, const nlohmann::json& v, LoadContext& ctx) {
  // The kind is checked first, because items() also accepts other JSON values and would then give
  // no useful names.
  if (!v.is_object()) return failKind(ctx, "an object of named colours", v);
  for (auto& [name, value] : v.items()) {
    // Held in a named variable so that it lives to the end of the loop body and covers the read
    // below.
    auto step = ctx.at(name);
    Color c;
    // Stops at the first bad entry; colours set by earlier entries stay on the renderer.
    if (!FieldCodec<Color>::read(c, value, ctx)) return false;
    r.setColor(name, c);
  }
  return true;
}

// Works like readColors, with numbers: each entry is set as soon as it is read, so a failure
// leaves the earlier ones in place.
bool readFloats(SpriteRenderer& r, const nlohmann::json& v, LoadContext& ctx) {
  if (!v.is_object()) return failKind(ctx, "an object of named numbers", v);
  for (auto& [name, value] : v.items()) {
    auto step = ctx.at(name);
    float f = 0;
    if (!FieldCodec<float>::read(f, value, ctx)) return false;
    r.setFloat(name, f);
  }
  return true;
}

}  // namespace

// The strings are the keys that scene data must use, so renaming one breaks existing data even
// though the code still compiles. Renaming a member only needs its pointer changed here.
void registerRenderComponents() {
  Registry& reg = Registry::instance();
  reg.add<SpriteRenderer>("SpriteRenderer")
      .field("sprite", &SpriteRenderer::sprite)
      .field("color", &SpriteRenderer::color)
      .field("sortingOrder", &SpriteRenderer::sortingOrder)
      .field("flipX", &SpriteRenderer::flipX)
      .field("flipY", &SpriteRenderer::flipY)
      .field("size", &SpriteRenderer::size)
      .fieldFn("effect",
               [](SpriteRenderer& r, const nlohmann::json& v, LoadContext& ctx) {
                 // Anything but these two exact strings is refused, and the renderer keeps the
                 // effect it had.
                 if (!v.is_string() || (v != "plain" && v != "tint"))
                   return ctx.fail("effect must be \"plain\" or \"tint\"");
                 r.effect = v.get<std::string>();
                 return true;
               })
      .fieldFn("colors", readColors)
      .fieldFn("floats", readFloats);

  reg.add<Camera>("Camera")
      .field("orthographicSize", &Camera::orthographicSize)
      .field("backgroundColor", &Camera::backgroundColor)
      .field("depth", &Camera::depth)
      .field("fieldOfView", &Camera::fieldOfView);

  reg.add<TextMesh>("TextMesh")
      .field("text", &TextMesh::text)
      .field("fontSize", &TextMesh::fontSize)
      .field("characterSize", &TextMesh::characterSize)
      .field("color", &TextMesh::color)
      .field("sortingOrder", &TextMesh::sortingOrder)
      .fieldFn("anchor", [](TextMesh& t, const nlohmann::json& v, LoadContext& ctx) {
        // The anchor may be given by name or by number; the length of the name table sets the
        // upper limit for numbers, so the table must stay in the enum's order.
        return readEnumField(t.anchor, v, ctx, kTextAnchorNames);
      });

  // Besides its fields, this component exposes four methods under capitalised names; Emit is the
  // one that takes an argument, the number of particles.
  reg.add<ParticleSystem>("ParticleSystem")
      .field("startLifetime", &ParticleSystem::startLifetime)
      .field("startSpeed", &ParticleSystem::startSpeed)
      .field("startSize", &ParticleSystem::startSize)
      .field("startColor", &ParticleSystem::startColor)
      .field("gravity", &ParticleSystem::gravity)
      .field("emissionRate", &ParticleSystem::emissionRate)
      .field("maxParticles", &ParticleSystem::maxParticles)
      .field("playOnAwake", &ParticleSystem::playOnAwake)
      .field("sprite", &ParticleSystem::sprite)
      .field("sortingOrder", &ParticleSystem::sortingOrder)
      .method("Play", &ParticleSystem::play)
      .method("Stop", &ParticleSystem::stop)
      .method("Clear", &ParticleSystem::clear)
      .method("Emit", &ParticleSystem::emit);
}

}  // namespace eng
