/*
 * Decodes values by cutting them off the front of a view. Each read goes through `GetRaw`, which
 * checks the count before it moves the cursor, and the compound types are built from smaller
 * reads.
 */
#include "net/wire/network_reader.h"

#include <fmt/format.h>

namespace net {

void NetworkReader::Require(size_t count) const {
  if (count <= rest.size()) return;
  throw WireError(fmt::format("The data ends early: {} bytes needed, {} left", count, rest.size()));
}

engine::ByteView NetworkReader::GetRaw(size_t count) {
  Require(count);
  const engine::ByteView taken = rest.first(count);
  rest = rest.subspan(count);
  return taken;
}

float NetworkReader::GetFinite() {
  const auto value = Get<float>();
  if (!std::isfinite(value)) throw WireError("A number is not finite");
  return value;
}

template <class T>
void NetworkReader::ReadCounted(std::vector<T>& array) {
  // An int takes four bytes and a string at least its four-byte length, so a count of 1000 with
  // fewer than 4000 bytes left throws before the vector grows.
  constexpr size_t kSmallestElement = sizeof(std::int32_t);
  const auto count = Get<std::uint16_t>();
  Require(count * kSmallestElement);
  array.resize(count);
  for (T& element : array) element = Get<T>();
}

void NetworkReader::Read(std::string& text) {
  // A negative length gives an empty string, whereas a byte array refuses it.
  text = engine::AsText(GetRaw(std::max(Get<std::int32_t>(), 0)));
}

void NetworkReader::Read(engine::Bytes& array) {
  const auto length = Get<std::int32_t>();
  // As a `size_t`, -1 would become a huge count, so the sign is tested first.
  if (length < 0) throw WireError("An array has a negative length");
  const engine::ByteView raw = GetRaw(length);
  array.assign(raw.begin(), raw.end());
}

void NetworkReader::Read(std::vector<std::int32_t>& array) { ReadCounted(array); }
void NetworkReader::Read(std::vector<std::string>& array) { ReadCounted(array); }

void NetworkReader::Read(engine::Vec2& vector) {
  for (float* part : {&vector.x, &vector.y}) *part = GetFinite();
}

void NetworkReader::Read(engine::Vec3& vector) {
  for (float* part : {&vector.x, &vector.y, &vector.z}) *part = GetFinite();
}

void NetworkReader::Read(engine::Quat& rotation) {
  // The order must be the one in which `NetworkWriter` puts the parts.
  for (float* part : {&rotation.x, &rotation.y, &rotation.z, &rotation.w}) *part = GetFinite();
}

}  // namespace net
