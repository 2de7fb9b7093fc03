#pragma once

#include <string_view>

/// The painter's shaders, picked by defining FLAT, PANEL, GLYPH or IMAGE, and perhaps EFFECTS.
///
///        point            shape                          edge
/// PANEL  from the centre  half size, radius, outline     sharpness, lip height
/// GLYPH  in the atlas                                    coverage = field * x + y
/// IMAGE  in the texture                                  greyness
///
/// With EFFECTS, `cut` holds the distances in pixels to the two borders of a fill and 1 to keep
/// what is inside both or 0 for either; `shine` holds the place across the band and its strength.
namespace engine::paint_shaders {

inline constexpr std::string_view kVertex = R"(
layout(location = 0) in vec4 aPosition;
layout(location = 1) in vec2 aPoint;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aLipColor;
layout(location = 4) in vec4 aOutlineColor;
layout(location = 5) in vec4 aShape;
layout(location = 6) in vec2 aEdge;
layout(location = 7) in vec3 aCut;
layout(location = 8) in vec2 aShine;

out vec2 point;
out vec4 color;
flat out vec4 lipColor;
flat out vec4 outlineColor;
flat out vec4 shape;
flat out vec2 edge;
out vec3 cut;
out vec2 shine;

void main() {
  gl_Position = aPosition;
  point = aPoint;
  color = aColor;
  lipColor = aLipColor;
  outlineColor = aOutlineColor;
  shape = aShape;
  edge = aEdge;
  cut = aCut;
  shine = aShine;
}
)";

inline constexpr std::string_view kFragment = R"(
uniform sampler2D image;

in vec2 point;
in vec4 color;
flat in vec4 lipColor;
flat in vec4 outlineColor;
flat in vec4 shape;
flat in vec2 edge;
in vec3 cut;
in vec2 shine;

out vec4 result;

float DepthInPanel(vec2 p) {
  vec2 q = abs(p) - shape.xy + shape.z;
  return shape.z - length(max(q, 0.0)) - min(max(q.x, q.y), 0.0);
}

void main() {
#if defined(PANEL)
  float depth = DepthInPanel(point);
  float faceDepth = min(depth, DepthInPanel(point + vec2(0.0, edge.y)));
  vec3 depths = vec3(depth, depth - shape.w, faceDepth - shape.w);
  vec3 covered = smoothstep(-0.5, 0.5, depths * edge.x);
  result = outlineColor * (covered.x - covered.y) + lipColor * (covered.y - covered.z) +
           color * covered.z;
#elif defined(GLYPH)
  result = color * clamp(texture(image, point).r * edge.x + edge.y, 0.0, 1.0);
#elif defined(IMAGE)
  result = texture(image, point);
  result.rgb = mix(result.rgb, vec3(dot(result.rgb, vec3(0.3, 0.59, 0.11))), edge.x);
  result *= color;
#else
  result = color;
#endif

#if defined(EFFECTS)
  float light = shine.y * (1.0 - smoothstep(0.4, 1.0, abs(shine.x)));
  result.rgb = mix(result.rgb, vec3(result.a), light);
  vec2 inside = clamp(cut.xy + 0.5, 0.0, 1.0);
  result *= clamp(inside.x + inside.y - cut.z, 0.0, 1.0);
#endif
}
)";

}  // namespace engine::paint_shaders
