#pragma once

#include <cstddef>
#include <span>

namespace engine::gpu {

/// Vertices, per-instance data or 32-bit indices in the graphics card's memory.
class Buffer {
 public:
  enum class Kind { Vertices, Indices };
  enum class Usage { Static, ChangesEveryFrame };

  explicit Buffer(Kind kind = Kind::Vertices, Usage usage = Usage::Static);
  ~Buffer();
  Buffer(const Buffer&) = delete;
  Buffer& operator=(const Buffer&) = delete;

  /// Replaces the contents with those of a vector, array or span.
  template <class Items>
  void Upload(const Items& items) {
    UploadBytes(std::as_bytes(std::span(items)));
  }

  void Bind() const;

 private:
  void UploadBytes(std::span<const std::byte> bytes);

  unsigned handle = 0;
  Kind kind;
  Usage usage;
};

}  // namespace engine::gpu
