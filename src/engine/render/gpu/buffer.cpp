#include "engine/render/gpu/buffer.h"

#include <GLES3/gl3.h>

#include "engine/render/gpu/context.h"

namespace engine::gpu {
namespace {

GLenum Target(Buffer::Kind kind) {
  return kind == Buffer::Kind::Indices ? GL_ELEMENT_ARRAY_BUFFER : GL_ARRAY_BUFFER;
}

}  // namespace

Buffer::Buffer(Kind kind, Usage usage) : kind(kind), usage(usage) {
  RequireContext();
  glGenBuffers(1, &handle);
}

Buffer::~Buffer() { glDeleteBuffers(1, &handle); }

void Buffer::Bind() const { glBindBuffer(Target(kind), handle); }

void Buffer::UploadBytes(std::span<const std::byte> bytes) {
  // Binding an index buffer would otherwise rewire whichever vertex array was drawn last.
  glBindVertexArray(0);
  Bind();
  glBufferData(Target(kind), static_cast<GLsizeiptr>(bytes.size()), bytes.data(),
               usage == Usage::Static ? GL_STATIC_DRAW : GL_STREAM_DRAW);
}

}  // namespace engine::gpu
