#pragma once

#include <cstdint>

namespace net {

/// How a message travels. The number is also the transport's channel.
enum class DeliveryMethod : std::uint8_t {
  /// May be lost or overtaken.
  Unreliable = 0,
  ReliableUnordered = 1,
  /// May be lost, but never arrives after a newer one.
  Sequenced = 2,
  ReliableOrdered = 3,
  ReliableSequenced = 4,
};

inline constexpr int kDeliveryMethodCount = 5;

}  // namespace net
