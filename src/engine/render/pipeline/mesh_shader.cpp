/*
 * Builds a shader program for each combination of features that comes up and sets its uniforms.
 * Begin takes the stage and shadow map and marks every program as out of date; a later UseFor call
 * chooses the program, describes the stage to it if that has not happened since Begin, and sets
 * what belongs to the item. Light is worked out per vertex, once for sun and once for shade, and
 * the fragment shader mixes the two by the shadow map.
 */
#include "engine/render/pipeline/mesh_shader.h"

#include <fmt/format.h>

namespace engine {
namespace {

// `repaint` says how much of the paint replaces the vertex colour where paint is 0 and where it is
// 1, so (0, 1) repaints just the painted parts. WorldNormal divides by the squared scale because
// the matrix multiplies the scale back in once: a scale of 2 gives 2 / 4, the inverse that normals
// need. Three squarings and a last product make the glint a 16th power. shadowPoint is moved along
// the normal so that a surface does not shade itself.
constexpr char kVertexShader[] = R"(
uniform mat4 worldToClip;
uniform vec3 eye;
uniform vec3 forward;
uniform float perspective;
uniform vec3 toSun;
uniform vec4 sunLight;
uniform vec4 skyLight;
uniform vec4 groundLight;
uniform mat4 worldToShadow;
uniform float shadowTexel;
uniform vec2 repaint;
uniform float glow;
uniform float gloss;
uniform float solid;
uniform mat4 meshToFill;
uniform vec4 silhouette;

out vec4 sunny;
out vec3 shaded;
out vec3 shadowPoint;
out float depth;
out vec2 fillPoint;

// Merged patches are already in place, and their instance matrix is the identity: the same numbers
// come out without the sums.
vec3 Placed(vec3 point) {
#if IN_PLACE
  return point;
#else
  return ToWorld(point);
#endif
}

vec3 WorldNormal() {
#if IN_PLACE
  return normalize(normal.xyz);
#else
  mat3 axes = transpose(mat3(row0.xyz, row1.xyz, row2.xyz));
  vec3 squaredScale = vec3(dot(axes[0], axes[0]), dot(axes[1], axes[1]), dot(axes[2], axes[2]));
  return normalize(axes * (normal.xyz / max(squaredScale, 1e-12)));
#endif
}

void main() {
  vec3 point = Placed(position);
  vec3 facing = WorldNormal();
#if ORTHOGRAPHIC
  vec3 toEye = normalize(-forward);
#else
  vec3 toEye = normalize(mix(-forward, eye - point, perspective));
#endif
  float painted = paintAndGlow.x;
  float unlit = max(paintAndGlow.y, glow);
  vec3 albedo = mix(color.rgb, paint.rgb, mix(repaint.x, repaint.y, painted));

  // The shade is a little brighter towards the viewer, so that walls out of the sun still differ.
  float towardsEye = max(dot(facing, toEye), 0.0);
  float upright = 1.0 - abs(facing.y);
  vec3 ambient = mix(groundLight.rgb, skyLight.rgb, facing.y * 0.5 + 0.5);
  ambient *= 1.0 + upright * (0.2 * towardsEye - 0.06);
  float towardsSun = max(dot(facing, toSun), 0.0);
  vec3 direct = mix(ambient, sunLight.rgb, towardsSun * (1.4 - 0.4 * towardsSun));
  // Walls darken towards the ground, which sets them down on it.
  albedo *= 1.0 - 0.1 * upright * (1.0 - unlit) * (1.0 - clamp(point.y / 3.0, 0.0, 1.0));

  // Level ground has too few vertices to carry a highlight; bevels and paintwork catch it.
  float shine = gloss * max(painted, 0.5 * min(upright * 30.0, 1.0)) * (1.0 - unlit);
  float glint = max(dot(facing, normalize(toSun + toEye)), 0.0);
  glint *= glint;
  glint *= glint;
  glint *= glint;
  float rim = (1.0 - towardsEye) * (1.0 - towardsEye) * (1.0 - towardsEye);
  vec3 sheen = skyLight.rgb * shine * rim * 0.5 * (facing.y * 0.5 + 0.5);

  shaded = albedo * mix(ambient, vec3(1), unlit) + sheen;
  sunny.rgb = albedo * mix(direct, vec3(1), unlit) + sheen + shine * glint * glint * towardsSun;
  sunny.a = max(color.a * paint.a, solid);
  shadowPoint = (worldToShadow * vec4(point + facing * shadowTexel, 1)).xyz;
  depth = dot(point - eye, forward);
  fillPoint = (meshToFill * vec4(position, 1)).xy;

#if SILHOUETTE
  // Drawn from a little nearer, so that its own wheels and roof do not count as hiding it.
  point += toEye * min(2.0, depth * 0.5);
  sunny = vec4(mix(vec3(1), silhouette.rgb, 0.55 + 0.45 * towardsEye), silhouette.a);
#endif
  gl_Position = worldToClip * vec4(point, 1);
})";

// FILL 1 keeps the part from the low x side up to `fill`; FILL 2 keeps a wedge that starts at +y
// and turns towards +x, so 0.25 leaves a quarter. The colour comes out multiplied by its alpha,
// and `covering` scales the alpha alone: at 0, a premultiplied blend adds the colour without
// dimming what lies behind.
constexpr char kFragmentShader[] = R"(
in vec4 sunny;
in vec3 shaded;
in vec3 shadowPoint;
in float depth;
in vec2 fillPoint;
uniform sampler2DShadow shadowMap;
uniform vec2 shadowFade;
uniform vec3 fogRamp;
uniform vec4 fogColor;
uniform float fill;
uniform float covering;
out vec4 pixel;

float SunlightAround(vec2 texels) {
  vec3 aside = vec3(texels / vec2(textureSize(shadowMap, 0)), 0);
  return 0.5 * (texture(shadowMap, shadowPoint + aside) + texture(shadowMap, shadowPoint - aside));
}

float Sunlight() {
#if SHADOW_SAMPLES == 2
  return SunlightAround(vec2(0.5, 0.5));
#else
  return 0.5 * (SunlightAround(vec2(1.0, 0.5)) + SunlightAround(vec2(-0.5, 1.0)));
#endif
}

void main() {
#if FILL == 1
  if (fillPoint.x + 0.5 > fill) discard;
#elif FILL == 2
  if (fract(atan(fillPoint.x, fillPoint.y) / 6.2831853) >= fill) discard;
#endif
  vec3 color = sunny.rgb;
#if SHADOW_SAMPLES > 0
  float sunlight = Sunlight();
#if FOG
  sunlight = max(sunlight, min(depth * shadowFade.x + shadowFade.y, 1.0));
#endif
  color = mix(shaded, color, sunlight);
#endif
#if FOG
  color = mix(color, fogColor.rgb, clamp(depth * fogRamp.x + fogRamp.y, 0.0, fogRamp.z));
#endif
  pixel = vec4(color, covering) * sunny.a;
})";

/// The scale and offset that take `from` to 0 and `to` to 1.
Vec2 Ramp(float from, float to) { return Vec2(1, -from) / std::max(to - from, 0.001f); }

/// Lays a mesh's flat side onto -0.5..0.5, as seen from above or from -Z.
Mat4 MeshToFill(const Bounds& bounds) {
  const Vec3 size = glm::max(bounds.Size(), 0.0001f);
  // Takes the larger of height and depth: a ring lying on the ground, 4 x 0.1 x 4, is measured
  // along x and z.
  const int upward = size.y < size.z ? 2 : 1;
  Mat4 matrix(0);
  matrix[0].x = 1 / size.x;
  matrix[upward].y = 1 / size[upward];
  // Brings the centre to 0: with a size of 4 around x = 1, the edges -1 and 3 land on -0.5 and
  // 0.5.
  matrix[3] = -(matrix * Vec4(bounds.Center(), 0));
  return matrix;
}

}  // namespace

// Features become #defines, so the shader has no run-time branch on them. FILL is the number of
// the FillShape, whose order must fit the 1 and 2 that the fragment shader tests.
MeshShader::Variant::Variant(const Features& features)
    : program(
          std::string(GpuMesh::kShaderInputs) + kVertexShader, kFragmentShader,
          fmt::format("#define SHADOW_SAMPLES {}\n#define FOG {:d}\n#define FILL {}\n"
                      "#define SILHOUETTE {:d}\n#define IN_PLACE {:d}\n#define ORTHOGRAPHIC {:d}",
                      features.shadowSamples, features.hasFog, static_cast<int>(features.fillShape),
                      features.isSilhouette, features.isInPlace, features.isOrthographic)) {}

// Keeps pointers, so the stage and shadows must live until the last use before the next Begin.
// Null shadows leave shadows out.
void MeshShader::Begin(const Stage& newStage, const ShadowMap* newShadows) {
  stage = &newStage;
  shadows = newShadows;
  for (auto& [features, variant] : variants) variant.knowsTheStage = false;
}

void MeshShader::UseFor(const MeshItem& item) {
  gpu::Program& program = Use(item.shading, item.receivesShadows, false);
  if (shadows) shadows->TextureFor(*item.mesh).Bind();
  if (item.shading.fillShape != FillShape::None) {
    program.Set("fill", item.shading.fill);
    program.Set("meshToFill", MeshToFill(item.mesh->GetBounds()));
  }
}

void MeshShader::UseFor(const StaticGeometry::ChunkKey& chunk) {
  Use({.glow = chunk.glow, .gloss = chunk.gloss}, chunk.receivesShadows, true);
  if (shadows) shadows->TextureForMerged().Bind();
}

void MeshShader::UseForSilhouette(Color color) {
  gpu::Program& program =
      Use(Features{.isSilhouette = true, .isOrthographic = stage->view.lens.orthographic});
  program.Set("silhouette", color);
  // Uniforms start at 0, which would leave the silhouette without alpha.
  program.Set("covering", 1.0f);
}

gpu::Program& MeshShader::Use(const Shading& shading, bool receivesShadows, bool isInPlace) {
  const int samples = stage->quality == Quality::Ultra ? 4 : 2;
  const bool isAdditive = shading.blending == Blending::Additive;
  const bool isOrthographic = stage->view.lens.orthographic;
  // Without a shadow map, 0 samples takes the lookup out. Additive items get no fog, as it would
  // add the fog's colour to the picture.
  gpu::Program& program = Use(Features{.shadowSamples = shadows && receivesShadows ? samples : 0,
                                       .hasFog = !isOrthographic && !isAdditive,
                                       .fillShape = shading.fillShape,
                                       .isInPlace = isInPlace,
                                       .isOrthographic = isOrthographic});
  // A program keeps the values of its last item, so these are set every time, defaults included.
  program.Set("repaint", shading.repaint);
  program.Set("glow", shading.glow);
  program.Set("gloss", shading.gloss);
  program.Set("solid", shading.blending == Blending::Opaque ? 1.0f : 0.0f);
  program.Set("covering", isAdditive ? 0.0f : 1.0f);
  return program;
}

gpu::Program& MeshShader::Use(const Features& features) {
  // A program is built only for features not met before, so the first such draw pays for
  // compiling.
  Variant& variant = variants.try_emplace(features, features).first->second;
  variant.program.Use();
  if (!std::exchange(variant.knowsTheStage, true)) DescribeStage(variant.program);
  return variant.program;
}

void MeshShader::DescribeStage(gpu::Program& program) const {
  const View& view = stage->view;
  const Daylight& light = stage->light;
  program.Set("worldToClip", view.matrix);
  program.Set("eye", view.position);
  program.Set("forward", view.forward);
  program.Set("perspective", view.lens.orthographic ? 0.0f : 1.0f);
  program.Set("toSun", light.ToSun());
  program.Set("sunLight", light.sunColor * light.sunIntensity);
  program.Set("skyLight", light.skyLight);
  program.Set("groundLight", light.groundLight);
  program.Set("fogColor", light.horizon);
  // The density scales slope, offset and limit alike: fog from 20 to 120 at 0.5 gives (0.005,
  // -0.1, 0.5), so 0.25 at a depth of 70 and 0.5 from 120 on.
  program.Set("fogRamp", Vec3(Ramp(light.fogStart, light.fogEnd), 1) * light.fogDensity);
  if (!shadows) return;
  program.Set("worldToShadow", shadows->WorldToTexture());
  // Ultra samples farther from the point and so needs a larger offset against self-shadowing.
  program.Set("shadowTexel", shadows->TexelSize() * (stage->quality == Quality::Ultra ? 2 : 1.4f));
  // With a reach of 40, shadows are whole up to a depth of 30 and gone at 40.
  program.Set("shadowFade", Ramp(shadows->Reach() * 0.75f, shadows->Reach()));
}

}  // namespace engine
