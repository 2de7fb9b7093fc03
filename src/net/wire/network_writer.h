#pragma once

#include <bit>
#include <string>
#include <type_traits>

#include "engine/core/bytes.h"
#include "engine/core/math.h"

namespace net {

static_assert(std::endian::native == std::endian::little, "numbers are copied as they are");

/// A growing buffer of little-endian values.
class NetworkWriter {
 public:
  explicit NetworkWriter(size_t capacity = 0) { bytes.reserve(capacity); }

  /// Appends a number, bool, enum, string, vector, quaternion, or an array of bytes, ints or
  /// strings. The type is always spelt out, because it decides the width: `Put<std::uint8_t>(lap)`.
  template <class T>
  void Put(const std::type_identity_t<T>& value) {
    if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>) {
      PutRaw({reinterpret_cast<const std::uint8_t*>(&value), sizeof value});
    } else {
      Write(value);
    }
  }

  /// Appends bytes with no length in front.
  void PutRaw(engine::ByteView raw) { bytes.insert(bytes.end(), raw.begin(), raw.end()); }

  size_t Length() const { return bytes.size(); }
  const engine::Bytes& Data() const { return bytes; }
  /// Forgets all that was written after the first `length` bytes.
  void Truncate(size_t length) { bytes.resize(std::min(length, bytes.size())); }
  void Reset() { bytes.clear(); }

 private:
  void Write(const std::string& text);
  void Write(const engine::Bytes& array);
  void Write(const std::vector<std::int32_t>& array);
  void Write(const std::vector<std::string>& array);
  void Write(engine::Vec2 vector);
  void Write(engine::Vec3 vector);
  void Write(engine::Quat rotation);
  void WriteSized(engine::ByteView raw);
  template <class T>
  void WriteCounted(const std::vector<T>& array);

  engine::Bytes bytes;
};

}  // namespace net
