#pragma once

#include <cstring>
#include <string>
#include <type_traits>

#include "engine/core/bytes.h"
#include "engine/core/math.h"
#include "net/wire/wire_error.h"

namespace net {

/// A cursor over bytes that it neither owns nor trusts. Reading past the end, a length that the
/// bytes left cannot hold, and a vector or quaternion that is not finite each throw `WireError`.
class NetworkReader {
 public:
  explicit NetworkReader(engine::ByteView bytes = {}) : rest(bytes) {}

  /// Reads what `NetworkWriter::Put<T>` wrote. An enum comes back unchecked.
  template <class T>
  T Get() {
    T value{};
    if constexpr (std::is_same_v<T, bool>) {
      value = Get<std::uint8_t>() != 0;
    } else if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>) {
      std::memcpy(&value, GetRaw(sizeof value).data(), sizeof value);
    } else {
      Read(value);
    }
    return value;
  }

  /// A float that is neither infinite nor NaN.
  float GetFinite();
  engine::ByteView GetRaw(size_t count);

  size_t BytesLeft() const { return rest.size(); }
  bool IsAtEnd() const { return rest.empty(); }

 private:
  void Read(std::string& text);
  void Read(engine::Bytes& array);
  void Read(std::vector<std::int32_t>& array);
  void Read(std::vector<std::string>& array);
  void Read(engine::Vec2& vector);
  void Read(engine::Vec3& vector);
  void Read(engine::Quat& rotation);
  template <class T>
  void ReadCounted(std::vector<T>& array);
  void Require(size_t count) const;

  engine::ByteView rest;
};

}  // namespace net
