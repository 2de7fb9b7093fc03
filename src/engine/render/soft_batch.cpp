/*
 * Gathers quads on the CPU and draws them all in one call, with a shader that fades them by their
 * distance from the middle. The style belongs to the flush and not to the quads, so quads of
 * different styles need a flush between them.
 */
#include "engine/render/soft_batch.h"

#include "engine/render/gpu/state.h"
#include "engine/render/view.h"

namespace engine {
namespace {

// The ink is premultiplied by its alpha. With `covering` at 0 its own alpha becomes 0, so the
// blend hides nothing behind it and only adds light; one blend state thus serves both styles.
constexpr char kVertexShader[] = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 color;
layout(location = 2) in vec2 offset;
uniform mat4 worldToClip;
uniform float covering;
out vec4 ink;
out vec2 fromMiddle;

void main() {
  gl_Position = worldToClip * vec4(position, 1);
  ink = vec4(color.rgb, covering) * color.a;
  fromMiddle = offset;
})";

// A softness of 0.5 gives a hardness of 2: where the squared distance is 0.75, `inside` is 0.5 and
// the ink is scaled by 0.25. From a distance of 1 outwards nothing is left.
constexpr char kFragmentShader[] = R"(
in vec4 ink;
in vec2 fromMiddle;
uniform float hardness;
out vec4 pixel;

void main() {
  float inside = clamp((1.0 - dot(fromMiddle, fromMiddle)) * hardness, 0.0, 1.0);
  pixel = ink * inside * inside;
})";

}  // namespace

SoftBatch::SoftBatch() : program(kVertexShader, kFragmentShader) {
  triangles.SetVertices(buffer, sizeof(Corner),
                        {{0, 3, offsetof(Corner, position)},
                         {1, 4, offsetof(Corner, color)},
                         {2, 2, offsetof(Corner, offset)}});
}

void SoftBatch::AddQuad(const Corner& a, const Corner& b, const Corner& c, const Corner& d) {
  // Two triangles share the diagonal from a to c, so corners given out of turn would leave a gap
  // and an overlap.
  corners.insert(corners.end(), {a, b, c, a, c, d});
}

void SoftBatch::AddDisc(Vec3 center, Vec3 across, Vec3 along, Color color) {
  const auto corner = [&](float x, float y) {
    return Corner{center + across * x + along * y, color, {x, y}};
  };
  AddQuad(corner(-1, -1), corner(-1, 1), corner(1, 1), corner(1, -1));
}

void SoftBatch::Flush(const View& view, const Style& style) {
  if (corners.empty()) return;
  gpu::Apply({.blend = gpu::Blend::Premultiplied,
              .depthTest = gpu::DepthTest::InFront,
              .depthOffset = style.hugsGround ? -2.0f : 0.0f});
  program.Use();
  program.Set("worldToClip", view.matrix);
  program.Set("covering", style.isAdditive ? 0.0f : 1.0f);
  // The lower limit avoids a division by zero: a softness of 0 gives a hardness of 100, a nearly
  // sharp edge.
  program.Set("hardness", 1 / std::max(style.softness, 0.01f));
  buffer.Upload(corners);
  triangles.Draw(corners.size());
  corners.clear();
}

}  // namespace engine
