/*
 * Fills the background with one triangle larger than the screen, at the far end of the depth
 * range, and shades each pixel by the steepness of its view ray.
 */
#include "engine/render/pipeline/sky_painter.h"

#include "engine/render/gpu/state.h"

namespace engine {
namespace {

// Vertex numbers 0, 1 and 2 give the corners (-1, -1), (3, -1) and (-1, 3), so no vertex data is
// needed.
constexpr char kVertexShader[] = R"(
uniform vec3 forward;
uniform vec3 toRightEdge;
uniform vec3 toTopEdge;
out vec3 ray;

void main() {
  vec2 corner = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 4.0 - 1.0;
  gl_Position = vec4(corner, 1, 1);
  ray = forward + toRightEdge * corner.x + toTopEdge * corner.y;
})";

// A ray whose y reaches 0.625 gets the top colour alone; at or below level it gets the horizon's.
constexpr char kFragmentShader[] = R"(
in vec3 ray;
uniform vec4 top;
uniform vec4 horizon;
out vec4 pixel;

void main() {
  float haze = 1.0 - clamp(normalize(ray).y * 1.6, 0.0, 1.0);
  pixel = vec4(mix(top.rgb, horizon.rgb, haze * haze), 1);
})";

}  // namespace

SkyPainter::SkyPainter() : program(kVertexShader, kFragmentShader) {}

void SkyPainter::Draw(const View& view, const Daylight& light) {
  const Vec2 halfSize = view.HalfSizeAt(1);
  gpu::Apply({.depthTest = gpu::DepthTest::InFront});
  program.Use();
  program.Set("forward", view.forward);
  program.Set("toRightEdge", view.right * halfSize.x);
  program.Set("toTopEdge", view.up * halfSize.y);
  program.Set("top", light.skyTop);
  program.Set("horizon", light.horizon);
  screenTriangle.Draw(3);
}

}  // namespace engine
