/*
 * Encodes the compound types for `Put`: strings and byte arrays behind a 32-bit length, other
 * arrays behind a 16-bit count, vectors and quaternions as bare floats. `NetworkReader` relies on
 * the same widths and order.
 */
#include "net/wire/network_writer.h"

#include <utility>

#include "net/wire/wire_error.h"

namespace net {

template <class T>
void NetworkWriter::WriteCounted(const std::vector<T>& array) {
  // 65535 elements still fit the count; 65536 throw before anything is written.
  if (!std::in_range<std::uint16_t>(array.size())) throw WireError("An array is too long to send");
  Put<std::uint16_t>(array.size());
  // A string brings its own length, so an array holding just "a" takes 2 + 4 + 1 = 7 bytes.
  for (const T& element : array) Put<T>(element);
}

void NetworkWriter::WriteSized(engine::ByteView raw) {
  Put<std::int32_t>(raw.size());
  PutRaw(raw);
}

void NetworkWriter::Write(const std::string& text) { WriteSized(engine::AsBytes(text)); }
void NetworkWriter::Write(const engine::Bytes& array) { WriteSized(array); }
void NetworkWriter::Write(const std::vector<std::int32_t>& array) { WriteCounted(array); }
void NetworkWriter::Write(const std::vector<std::string>& array) { WriteCounted(array); }

void NetworkWriter::Write(engine::Vec2 vector) {
  for (const float part : {vector.x, vector.y}) Put<float>(part);
}

void NetworkWriter::Write(engine::Vec3 vector) {
  for (const float part : {vector.x, vector.y, vector.z}) Put<float>(part);
}

void NetworkWriter::Write(engine::Quat rotation) {
  for (const float part : {rotation.x, rotation.y, rotation.z, rotation.w}) Put<float>(part);
}

}  // namespace net
