#pragma once

#include <cstddef>
#include <initializer_list>

#include "engine/render/gpu/buffer.h"

namespace engine::gpu {

/// One input of a vertex shader, and where it lies in a buffer's records.
struct Attribute {
  enum class Type {
    Float,
    /// Read as 0..1.
    UnsignedByte,
    /// Read as -1..1.
    SignedByte,
  };

  int location;
  int components;
  size_t offset;
  Type type = Type::Float;
};

/// Buffers wired to a shader's inputs, drawn as triangles. The buffers must outlive it.
class VertexArray {
 public:
  VertexArray();
  ~VertexArray();
  VertexArray(const VertexArray&) = delete;
  VertexArray& operator=(const VertexArray&) = delete;

  void SetVertices(const Buffer& buffer, size_t stride, std::initializer_list<Attribute> inputs);
  /// Inputs that advance once per instance.
  void SetInstances(const Buffer& buffer, size_t stride, std::initializer_list<Attribute> inputs);
  void SetIndices(const Buffer& buffer);

  /// Draws `count` indices, or vertices when there are no indices, with the program in use.
  void Draw(size_t count, size_t first = 0, size_t instances = 1) const;

 private:
  void Wire(const Buffer& buffer, size_t stride, std::initializer_list<Attribute> inputs,
            unsigned divisor);

  unsigned handle = 0;
  bool isIndexed = false;
};

}  // namespace engine::gpu
