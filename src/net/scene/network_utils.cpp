/*
 * Packs numbers, vectors, rotations, colours and bit sets into few bytes and reads them back.
 * Nothing on the wire tells the type, so the reader must make the matching calls in the writer's
 * order. Vector forms go part by part through the scalar ones, and `Truncate` keeps out-of-range
 * input within the integer that is sent.
 */
#include "net/scene/network_utils.h"

namespace net {
namespace {

using engine::Color;
using engine::Quat;
using engine::Vec2;
using engine::Vec3;

// Half of 65535, so -1 becomes word 0 and 1 becomes 65535. A 0 gives 32767.5, is cut to 32767, and
// comes back as about -0.000015.
constexpr float kHalfWord = 32767.5f;

constexpr int kGroupBits = 7;
constexpr int kMaxGroups = 3;
constexpr std::uint32_t kGroupMask = 0x7F;
constexpr std::uint32_t kMoreFollows = 0x80;

/// Toward zero and into the type's range. NaN gives 0.
template <class Integer>
Integer Truncate(double value) {
  using Limits = std::numeric_limits<Integer>;
  // Tested first because a clamp lets NaN through, and converting NaN or an out-of-range number to
  // an integer is undefined.
  if (std::isnan(value)) return 0;
  return static_cast<Integer>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

/// No word decodes to exactly 0, so there is always a length to divide by.
template <class Vector>
Vector GetDirection(NetworkReader& reader) {
  Vector vector;
  for (int i = 0; i < Vector::length(); ++i) vector[i] = NetworkUtils::GetNormalizedFloat(reader);
  return vector / glm::length(vector);
}

}  // namespace

// Adding a half before the floor rounds to the nearest unit: 0.3 gives 307.2, then 307, and comes
// back as about 0.2998. Values beyond about 2,097,152 either way are held at the limit.
std::int32_t NetworkUtils::Quantize(float value) {
  return Truncate<std::int32_t>(std::floor(value * UnitsPerMeter + 0.5f));
}

void NetworkUtils::PutQuantized(NetworkWriter& writer, float value) {
  writer.Put<std::int32_t>(Quantize(value));
}

void NetworkUtils::PutQuantized(NetworkWriter& writer, Vec2 vector) {
  for (const float part : {vector.x, vector.y}) PutQuantized(writer, part);
}

void NetworkUtils::PutQuantized(NetworkWriter& writer, Vec3 vector) {
  for (const float part : {vector.x, vector.y, vector.z}) PutQuantized(writer, part);
}

float NetworkUtils::GetQuantizedFloat(NetworkReader& reader) {
  return UnQuantize(reader.Get<std::int32_t>());
}

Vec2 NetworkUtils::GetQuantizedVector2(NetworkReader& reader) {
  // Braces evaluate from left to right, so x is read before y. Plain call arguments would not
  // promise that.
  return {GetQuantizedFloat(reader), GetQuantizedFloat(reader)};
}

void NetworkUtils::PutNormalized(NetworkWriter& writer, float value) {
  writer.Put<std::uint16_t>(Truncate<std::uint16_t>((value + 1) * kHalfWord));
}

void NetworkUtils::PutNormalized(NetworkWriter& writer, Vec2 vector) {
  for (const float part : {vector.x, vector.y}) PutNormalized(writer, part);
}

void NetworkUtils::PutNormalized(NetworkWriter& writer, Vec3 vector) {
  for (const float part : {vector.x, vector.y, vector.z}) PutNormalized(writer, part);
}

void NetworkUtils::PutNormalized(NetworkWriter& writer, Quat rotation) {
  PutNormalized(writer, Vec3(rotation.x, rotation.y, rotation.z));
  PutNormalized(writer, rotation.w);
}

float NetworkUtils::GetNormalizedFloat(NetworkReader& reader) {
  return static_cast<float>(reader.Get<std::uint16_t>()) / kHalfWord - 1;
}

Vec2 NetworkUtils::GetNormalizedVector2(NetworkReader& reader) {
  return GetDirection<Vec2>(reader);
}
Vec3 NetworkUtils::GetNormalizedVector3(NetworkReader& reader) {
  return GetDirection<Vec3>(reader);
}

Quat NetworkUtils::GetNormalizedQuaternion(NetworkReader& reader) {
  const auto parts = GetDirection<engine::Vec4>(reader);
  // The words travel as x, y, z, w, but the constructor takes w first.
  return {parts.w, parts.x, parts.y, parts.z};
}

void NetworkUtils::PutCompressed(NetworkWriter& writer, Vec3 vector) {
  // The vector (3, 0, 4) travels as length 5 and direction (0.6, 0, 0.8). A NaN length fails the
  // test below too, and takes the same branch as zero.
  const float length = engine::Length(vector);
  writer.Put<float>(length);
  // The zero vector has no direction, and travels with three words of 0.
  PutNormalized(writer, length > 0 ? vector / length : Vec3(-1));
}

Vec3 NetworkUtils::GetCompressedVector3(NetworkReader& reader) {
  const float length = reader.GetFinite();
  // Three words of 0 decode to a valid diagonal direction, and the length of 0 turns it into the
  // zero vector.
  return GetNormalizedVector3(reader) * length;
}

void NetworkUtils::PutColorRGB(NetworkWriter& writer, Color color) {
  PutCompressed(writer, {color.r, color.g, color.b});
}

Color NetworkUtils::GetColorRGB(NetworkReader& reader) {
  const Vec3 channels = GetCompressedVector3(reader);
  return {channels.x, channels.y, channels.z, 1};
}

void NetworkUtils::PutColor32(NetworkWriter& writer, Color color) {
  for (const float channel : {color.r, color.g, color.b, color.a}) {
    writer.Put<std::uint8_t>(PackFloatToByte(channel, 1));
  }
}

Color NetworkUtils::GetColor32(NetworkReader& reader) {
  const auto next = [&] { return UnpackFloatFromByte(reader.Get<std::uint8_t>(), 1); };
  return {next(), next(), next(), next()};
}

std::uint8_t NetworkUtils::PackFloatToByte(float value, float maxValue) {
  // Cuts rather than rounds: 0.5 of 1 gives 127.5, then 127, and comes back as about 0.498. Values
  // above `maxValue` give 255, negative ones 0.
  return Truncate<std::uint8_t>(value / maxValue * 255);
}

float NetworkUtils::UnpackFloatFromByte(std::uint8_t packed, float maxValue) {
  return static_cast<float>(packed) * maxValue / 255;
}

// Groups of 7 bits, lowest first, with the top bit set while more follow. 300 leaves as 172 (44
// plus the flag) and 2, which `GetBits` joins as 44 + 2 * 128. The mask holds the count to the
// three groups that `GetBits` accepts, and 0 still takes one byte.
void NetworkUtils::PutBits(NetworkWriter& writer, std::uint32_t bits) {
  bits &= (1u << kGroupBits * kMaxGroups) - 1;
  for (; bits > kGroupMask; bits >>= kGroupBits) writer.Put<std::uint8_t>(bits | kMoreFollows);
  writer.Put<std::uint8_t>(bits);
}

std::uint32_t NetworkUtils::GetBits(NetworkReader& reader) {
  std::uint32_t bits = 0;
  for (int group = 0; group < kMaxGroups; ++group) {
    const auto byte = reader.Get<std::uint8_t>();
    bits |= (byte & kGroupMask) << kGroupBits * group;
    if ((byte & kMoreFollows) == 0) return bits;
  }
  // Reached when the third byte still announces another.
  throw WireError("A bit set is longer than 3 bytes");
}

}  // namespace net
