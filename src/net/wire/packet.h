#pragma once

#include <concepts>
#include <string_view>

#include "net/wire/network_reader.h"
#include "net/wire/network_writer.h"
#include "net/wire/record_fields.h"

namespace net {

/// A packet is a plain struct with a `kName`. It travels as the hash of that name, followed by its
/// fields in the order in which it declares them.
template <class T>
concept Packet =
    std::is_aggregate_v<T> && std::convertible_to<decltype(T::kName), std::string_view>;

using PacketHash = std::uint64_t;

/// 64-bit FNV-1a of an ASCII name.
constexpr PacketHash HashPacketName(std::string_view name) {
  PacketHash hash = 0xcbf29ce484222325;
  for (const char letter : name) hash = (hash ^ static_cast<std::uint8_t>(letter)) * 0x100000001b3;
  return hash;
}

template <Packet T>
inline constexpr PacketHash kHashOf = HashPacketName(T::kName);

template <Packet T>
void WritePacket(NetworkWriter& writer, const T& packet) {
  writer.Put<PacketHash>(kHashOf<T>);
  std::apply([&]<class... Fields>(const Fields&... fields) { (writer.Put<Fields>(fields), ...); },
             FieldsOf(packet));
}

template <Packet T>
engine::Bytes PacketBytes(const T& packet) {
  NetworkWriter writer;
  WritePacket(writer, packet);
  return writer.Data();
}

/// Reads the fields of a packet whose hash has been read already.
template <Packet T>
T ReadPacket(NetworkReader& reader) {
  T packet{};
  std::apply([&]<class... Fields>(Fields&... fields) { ((fields = reader.Get<Fields>()), ...); },
             FieldsOf(packet));
  return packet;
}

}  // namespace net
