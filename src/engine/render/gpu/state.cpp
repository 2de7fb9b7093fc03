/*
 * Translates the engine's drawing state into GL calls. Apply sets everything that State covers, so
 * nothing of an earlier State lingers. The clip is separate and stays until SetClip or a target's
 * Bind changes it.
 */
#include "engine/render/gpu/state.h"

#include <array>

#include <GLES3/gl3.h>

namespace engine::gpu {
namespace {

void Switch(GLenum feature, bool isOn) { isOn ? glEnable(feature) : glDisable(feature); }

void ApplyBlend(Blend blend) {
  Switch(GL_BLEND, blend != Blend::Off);
  switch (blend) {
    case Blend::Off:
      break;
    case Blend::Alpha:
      // Alpha gets its own factors to keep the target premultiplied: a source alpha of 0.5 over an
      // empty pixel leaves 0.5, where the colour's factors would leave 0.25.
      glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
      break;
    case Blend::Premultiplied:
      glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
      break;
    case Blend::Multiply:
      // Scales the colour by what is there and keeps the target's alpha.
      glBlendFuncSeparate(GL_DST_COLOR, GL_ZERO, GL_ZERO, GL_ONE);
      break;
  }
}

}  // namespace

void Apply(const State& state) {
  ApplyBlend(state.blend);
  Switch(GL_DEPTH_TEST, state.depthTest != DepthTest::Off);
  glDepthFunc(state.depthTest == DepthTest::Behind ? GL_GREATER : GL_LEQUAL);
  glDepthMask(state.writesDepth);
  Switch(GL_CULL_FACE, state.cull != Cull::None);
  // In left-handed space a triangle that faces the viewer runs clockwise.
  glFrontFace(GL_CW);
  glCullFace(state.cull == Cull::Front ? GL_FRONT : GL_BACK);
  glColorMask(state.writesColor, state.writesColor, state.writesColor, state.writesColor);
  Switch(GL_POLYGON_OFFSET_FILL, state.depthOffset != 0);
  glPolygonOffset(state.depthOffset, state.depthOffset);
}

PixelRect Viewport() {
  std::array<GLint, 4> area{};
  glGetIntegerv(GL_VIEWPORT, area.data());
  return {area[0], area[1], area[2], area[3]};
}

void SetClip(std::optional<PixelRect> area) {
  Switch(GL_SCISSOR_TEST, area.has_value());
  // GL rejects a negative width or height and would keep the old area, hence the limit of 0.
  if (area) glScissor(area->x, area->y, std::max(area->width, 0), std::max(area->height, 0));
}

void ClearColor(Color color) {
  // glClear obeys the write mask, so a state that writes no colour would otherwise block it.
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
  glClear(GL_COLOR_BUFFER_BIT);
}

void ClearDepth() {
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT);
}

}  // namespace engine::gpu
