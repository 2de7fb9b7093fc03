/*
 * Records in a GL vertex array how buffers feed a shader's inputs, then draws triangles from them.
 * The Set methods bind the array before the buffer, since the wiring goes into whichever array is
 * bound. Draw only has to bind it again, and leaves it bound.
 */
#include "engine/render/gpu/vertex_array.h"

#include <GLES3/gl3.h>

#include "engine/render/gpu/context.h"

namespace engine::gpu {
namespace {

GLenum ToGl(Attribute::Type type) {
  if (type == Attribute::Type::Float) return GL_FLOAT;
  return type == Attribute::Type::UnsignedByte ? GL_UNSIGNED_BYTE : GL_BYTE;
}

// While a buffer is bound, GL takes the pointer argument as a byte offset into it.
const void* AsOffset(size_t bytes) { return reinterpret_cast<const void*>(bytes); }

}  // namespace

VertexArray::VertexArray() {
  RequireContext();
  glGenVertexArrays(1, &handle);
}

VertexArray::~VertexArray() { glDeleteVertexArrays(1, &handle); }

void VertexArray::SetVertices(const Buffer& buffer, size_t stride,
                              std::initializer_list<Attribute> inputs) {
  Wire(buffer, stride, inputs, 0);
}

void VertexArray::SetInstances(const Buffer& buffer, size_t stride,
                               std::initializer_list<Attribute> inputs) {
  Wire(buffer, stride, inputs, 1);
}

void VertexArray::SetIndices(const Buffer& buffer) {
  glBindVertexArray(handle);
  // The array itself remembers its index buffer, which has to be of the Indices kind to bind to
  // the right target.
  buffer.Bind();
  isIndexed = true;
}

void VertexArray::Draw(size_t count, size_t first, size_t instances) const {
  if (count == 0 || instances == 0) return;
  glBindVertexArray(handle);
  if (isIndexed) {
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                            AsOffset(first * sizeof(GLuint)), static_cast<GLsizei>(instances));
  } else {
    glDrawArraysInstanced(GL_TRIANGLES, static_cast<GLint>(first), static_cast<GLsizei>(count),
                          static_cast<GLsizei>(instances));
  }
}

void VertexArray::Wire(const Buffer& buffer, size_t stride, std::initializer_list<Attribute> inputs,
                       unsigned divisor) {
  glBindVertexArray(handle);
  buffer.Bind();
  for (const Attribute& input : inputs) {
    glEnableVertexAttribArray(input.location);
    glVertexAttribPointer(input.location, input.components, ToGl(input.type),
                          input.type != Attribute::Type::Float, static_cast<GLsizei>(stride),
                          AsOffset(input.offset));
    // 0 advances the input with each vertex, 1 with each instance.
    glVertexAttribDivisor(input.location, divisor);
  }
}

}  // namespace engine::gpu
