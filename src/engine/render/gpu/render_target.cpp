/*
 * Owns framebuffers with their colour and depth storage, and copies or reads back what was drawn.
 * The kind decides at construction which parts are textures and which are renderbuffers; the
 * window kind keeps handle 0, GL's default framebuffer. Binding and copying leave the GL bindings
 * changed, and TargetScope is there to restore them.
 */
#include "engine/render/gpu/render_target.h"

#include <algorithm>

#include <GLES3/gl3.h>

#include "engine/render/gpu/context.h"

namespace engine::gpu {
namespace {

constexpr int kAntialiasingSamples = 4;

// Attaches to whichever framebuffer is bound, so the caller binds its own first. Zero samples
// gives plain storage.
GLuint AttachBuffer(PixelSize size, GLenum format, GLenum attachment, int samples) {
  GLuint buffer = 0;
  glGenRenderbuffers(1, &buffer);
  glBindRenderbuffer(GL_RENDERBUFFER, buffer);
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
  return buffer;
}

// GL hands over the bottom row first. Of three rows, 0 and 2 trade places and 1 stays.
void FlipRows(Bitmap& bitmap) {
  const auto row = [&](std::ptrdiff_t y) { return bitmap.pixels.begin() + y * bitmap.size.x * 4; };
  for (int top = 0, bottom = bitmap.size.y - 1; top < bottom; ++top, --bottom) {
    std::swap_ranges(row(top), row(top + 1), row(bottom));
  }
}

void StraightenAlpha(Bytes& pixels) {
  for (size_t first = 0; first < pixels.size(); first += 4) {
    const int alpha = pixels[first + 3];
    if (alpha == 0 || alpha == 255) continue;
    // A premultiplied 64 at alpha 128 becomes 64 * 255 / 128 = 127. The limit catches colours
    // above their alpha, which added light can leave.
    for (size_t i = first; i < first + 3; ++i) pixels[i] = std::min(255, pixels[i] * 255 / alpha);
  }
}

}  // namespace

RenderTarget::RenderTarget(PixelSize size, Kind kind) : size(glm::max(size, 1)) {
  RequireContext();
  if (kind == Kind::Window) return;
  // Making a target must not redirect the drawing of the caller, so the old binding returns on
  // leaving.
  const TargetScope scope;
  glGenFramebuffers(1, &handle);
  glBindFramebuffer(GL_FRAMEBUFFER, handle);

  const int samples = kind == Kind::Antialiased ? kAntialiasingSamples : 0;
  if (kind == Kind::DepthOnly) {
    AttachTexture(Texture::Format::Depth, GL_DEPTH_ATTACHMENT);
  } else if (kind == Kind::Antialiased) {
    // Size() gives the member, raised to at least 1 by 1; plain `size` would be the parameter.
    colorBuffer = AttachBuffer(Size(), GL_RGBA8, GL_COLOR_ATTACHMENT0, samples);
  } else {
    AttachTexture(Texture::Format::Rgba, GL_COLOR_ATTACHMENT0);
  }
  if (kind == Kind::ColorAndDepth || kind == Kind::Antialiased) {
    depthBuffer = AttachBuffer(Size(), GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT, samples);
  }
}

RenderTarget::~RenderTarget() {
  // GL ignores a handle of 0, so parts that were not made need no check.
  glDeleteFramebuffers(1, &handle);
  glDeleteRenderbuffers(1, &colorBuffer);
  glDeleteRenderbuffers(1, &depthBuffer);
}

void RenderTarget::Bind() const { Bind(Area()); }

void RenderTarget::Bind(PixelRect area) const {
  glBindFramebuffer(GL_FRAMEBUFFER, handle);
  glViewport(area.x, area.y, area.width, area.height);
  glDisable(GL_SCISSOR_TEST);
}

void RenderTarget::CopyTo(const RenderTarget& other, PixelRect area) const {
  other.Bind(area);
  // Bind has set both the reading and the drawing side to `other`, so only the reading side is
  // turned back to this target.
  glBindFramebuffer(GL_READ_FRAMEBUFFER, handle);
  glBlitFramebuffer(0, 0, size.x, size.y, area.x, area.y, area.x + area.width, area.y + area.height,
                    GL_COLOR_BUFFER_BIT, area.Size() == size ? GL_NEAREST : GL_LINEAR);
}

void RenderTarget::CopyDepthTo(const RenderTarget& other, PixelRect area) const {
  other.Bind();
  glBindFramebuffer(GL_READ_FRAMEBUFFER, handle);
  const PixelSize end(area.x + area.width, area.y + area.height);
  glBlitFramebuffer(area.x, area.y, end.x, end.y, area.x, area.y, end.x, end.y, GL_DEPTH_BUFFER_BIT,
                    GL_NEAREST);
}

Bitmap RenderTarget::Read() const {
  Bitmap bitmap{size, Bytes(static_cast<size_t>(size.x) * size.y * 4)};
  glBindFramebuffer(GL_READ_FRAMEBUFFER, handle);
  glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
  FlipRows(bitmap);
  StraightenAlpha(bitmap.pixels);
  return bitmap;
}

void RenderTarget::AttachTexture(Texture::Format format, unsigned attachment) {
  texture.emplace(size, format);
  glFramebufferTexture2D(GL_FRAMEBUFFER, attachment, GL_TEXTURE_2D, texture->handle, 0);
}

TargetScope::TargetScope() {
  RequireContext();
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &target);
  glGetIntegerv(GL_VIEWPORT, area.data());
}

TargetScope::~TargetScope() {
  glBindFramebuffer(GL_FRAMEBUFFER, target);
  glViewport(area[0], area[1], area[2], area[3]);
}

}  // namespace engine::gpu
