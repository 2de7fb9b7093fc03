/*
 * Draws one triangle into an off-screen target and checks the pixels read back, then checks that a
 * shader error reaches the caller as an exception.
 */
#include <gmock/gmock.h>

#include "engine/render/gpu/context.h"
#include "engine/render/gpu/program.h"
#include "engine/render/gpu/render_target.h"
#include "engine/render/gpu/state.h"
#include "engine/render/gpu/vertex_array.h"

namespace engine::gpu {
namespace {

constexpr char kVertexShader[] =
    "layout(location = 0) in vec2 corner; void main() { gl_Position = vec4(corner, 0, 1); }";

TEST(GpuTest, DrawsWithoutADisplayAndReadsBackTopRowFirst) {
  RenderTarget target({16, 16});
  Program program(kVertexShader, "uniform vec4 ink; out vec4 color; void main() { color = ink; }");
  Buffer corners;
  // Clockwise on screen, from bottom left over top left to top right, so culling back faces keeps
  // it. It covers (8, 1) near the top but not (8, 14).
  corners.Upload(std::vector<Vec2>{{-1, -1}, {-1, 1}, {1, 1}});
  VertexArray topLeftHalf;
  topLeftHalf.SetVertices(corners, sizeof(Vec2), {{.location = 0, .components = 2, .offset = 0}});

  target.Bind();
  ClearColor(kClear);
  Apply({.blend = Blend::Alpha, .cull = Cull::Back});
  program.Use();
  program.Set("ink", Color{1, 0, 0, 0.2f});
  topLeftHalf.Draw(3);

  const Bitmap picture = target.Read();
  EXPECT_EQ(picture.At(8, 1), (Color{1, 0, 0, 0.2f}));
  EXPECT_EQ(picture.At(8, 14), kClear);
  EXPECT_THAT(std::string(AsText(picture.ToPng())), testing::StartsWith("\x89PNG"));
  // /dev/null is no directory, so nothing can be created beneath it and the save has to fail.
  EXPECT_THROW(picture.SavePng("/dev/null/picture.png"), std::runtime_error);
}

TEST(GpuTest, ABrokenShaderIsReportedInTheCompilersWords) {
  EXPECT_THAT([] { Program(kVertexShader, "void main() { misspelt = 1; }"); },
              testing::ThrowsMessage<GraphicsError>(testing::HasSubstr("misspelt")));
}

}  // namespace
}  // namespace engine::gpu
