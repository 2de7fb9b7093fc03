/*
 * Creates textures of fixed size and format, fills areas of them and binds them to units for
 * sampling. Construction and Upload both bind to unit 0, replacing what was bound there.
 */
#include "engine/render/gpu/texture.h"

#include <GLES3/gl3.h>

#include "engine/render/gpu/context.h"

namespace engine::gpu {
namespace {

GLenum Storage(Texture::Format format) {
  if (format == Texture::Format::Depth) return GL_DEPTH_COMPONENT16;
  return format == Texture::Format::HalfFloat ? GL_R16F : GL_RGBA8;
}

}  // namespace

Texture::Texture(PixelSize size, Format format, Filter filter, ByteView pixels)
    : size(size), format(format) {
  RequireContext();
  glGenTextures(1, &handle);
  Bind();
  // There is a single mip level, so the minifying filter below has to be one that reads no
  // mipmaps.
  glTexStorage2D(GL_TEXTURE_2D, 1, Storage(format), size.x, size.y);
  const GLint sampling = filter == Filter::Linear ? GL_LINEAR : GL_NEAREST;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, sampling);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, sampling);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  if (format == Format::Depth) {
    // A shadow sampler gives defined results only with comparison switched on.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  }
  if (!pixels.empty()) Upload({0, 0, size.x, size.y}, pixels);
}

Texture::~Texture() { glDeleteTextures(1, &handle); }

void Texture::Upload(PixelRect area, ByteView pixels) {
  const bool isHalf = format == Format::HalfFloat;
  // Keeps GL from reading past the end of the data: 10 by 10 pixels need 400 bytes, or 200 as half
  // floats.
  if (pixels.size() < static_cast<size_t>(area.width) * area.height * (isHalf ? 2 : 4)) {
    throw GraphicsError("Too few pixels for the area of the texture.");
  }
  Bind();
  // By default GL expects rows to start at multiples of 4 bytes, but three half floats take only
  // 6.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexSubImage2D(GL_TEXTURE_2D, 0, area.x, area.y, area.width, area.height,
                  isHalf ? GL_RED : GL_RGBA, isHalf ? GL_HALF_FLOAT : GL_UNSIGNED_BYTE,
                  pixels.data());
}

void Texture::Bind(int unit) const {
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(GL_TEXTURE_2D, handle);
}

}  // namespace engine::gpu
