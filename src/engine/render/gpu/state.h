#pragma once

#include <optional>

#include "engine/core/color.h"
#include "engine/render/pixel_rect.h"

namespace engine::gpu {

enum class Blend {
  Off,
  /// For shaders that give straight alpha.
  Alpha,
  /// For shaders that give premultiplied colours; an alpha of zero adds light.
  Premultiplied,
  /// Darkens what is there by the shader's colour.
  Multiply,
};

/// Which fragments pass, compared with what is drawn already.
enum class DepthTest { Off, InFront, Behind };

enum class Cull { None, Back, Front };

/// How triangles are drawn. The defaults suit flat drawing over everything.
struct State {
  Blend blend = Blend::Off;
  DepthTest depthTest = DepthTest::Off;
  bool writesDepth = false;
  Cull cull = Cull::None;
  bool writesColor = true;
  /// Pushes surfaces away (or, below zero, nearer) by about this many pixels' worth of their slope.
  float depthOffset = 0;
};

void Apply(const State& state);

/// The area of the bound target that is drawn to.
PixelRect Viewport();

/// Limits drawing and clearing to an area of the bound target, or lifts the limit.
void SetClip(std::optional<PixelRect> area);

/// Clearing switches the writing of what it clears on: `Apply` a state before drawing again.
void ClearColor(Color color);
void ClearDepth();

}  // namespace engine::gpu
