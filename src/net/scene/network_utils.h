#pragma once

#include "engine/core/color.h"
#include "net/wire/network_reader.h"
#include "net/wire/network_writer.h"

namespace net {

/// Compact forms of the values in replicated state. What a `Get` returns is always finite.
struct NetworkUtils {
  static constexpr int UnitsPerMeter = 1024;

  /// Fixed point, 4 bytes a number.
  static std::int32_t Quantize(float value);
  static float UnQuantize(std::int32_t units) { return static_cast<float>(units) / UnitsPerMeter; }
  static void PutQuantized(NetworkWriter& writer, float value);
  static void PutQuantized(NetworkWriter& writer, engine::Vec2 vector);
  static void PutQuantized(NetworkWriter& writer, engine::Vec3 vector);
  static float GetQuantizedFloat(NetworkReader& reader);
  static engine::Vec2 GetQuantizedVector2(NetworkReader& reader);

  /// Plain floats.
  static void Put(NetworkWriter& writer, engine::Vec2 vector) { writer.Put<engine::Vec2>(vector); }
  static void Put(NetworkWriter& writer, engine::Vec3 vector) { writer.Put<engine::Vec3>(vector); }
  static void Put(NetworkWriter& writer, engine::Quat turn) { writer.Put<engine::Quat>(turn); }
  static engine::Vec2 GetVector2(NetworkReader& reader) { return reader.Get<engine::Vec2>(); }
  static engine::Vec3 GetVector3(NetworkReader& reader) { return reader.Get<engine::Vec3>(); }
  static engine::Quat GetQuaternion(NetworkReader& reader) { return reader.Get<engine::Quat>(); }

  /// -1..1 in 2 bytes a number. Vectors and rotations come back with unit length.
  static void PutNormalized(NetworkWriter& writer, float value);
  static void PutNormalized(NetworkWriter& writer, engine::Vec2 vector);
  static void PutNormalized(NetworkWriter& writer, engine::Vec3 vector);
  static void PutNormalized(NetworkWriter& writer, engine::Quat rotation);
  static float GetNormalizedFloat(NetworkReader& reader);
  static engine::Vec2 GetNormalizedVector2(NetworkReader& reader);
  static engine::Vec3 GetNormalizedVector3(NetworkReader& reader);
  static engine::Quat GetNormalizedQuaternion(NetworkReader& reader);

  /// A length and a direction, 10 bytes.
  static void PutCompressed(NetworkWriter& writer, engine::Vec3 vector);
  static engine::Vec3 GetCompressedVector3(NetworkReader& reader);

  /// A compressed vector, so channels may exceed 1. Alpha comes back as 1.
  static void PutColorRGB(NetworkWriter& writer, engine::Color color);
  static engine::Color GetColorRGB(NetworkReader& reader);
  /// A byte a channel.
  static void PutColor32(NetworkWriter& writer, engine::Color color);
  static engine::Color GetColor32(NetworkReader& reader);

  /// 0..maxValue as 0..255.
  static std::uint8_t PackFloatToByte(float value, float maxValue);
  static float UnpackFloatFromByte(std::uint8_t packed, float maxValue);

  /// The low 21 bits, in 1 to 3 bytes.
  static void PutBits(NetworkWriter& writer, std::uint32_t bits);
  static std::uint32_t GetBits(NetworkReader& reader);
};

}  // namespace net
