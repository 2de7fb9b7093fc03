#pragma once

#include <stdexcept>

namespace net {

/// Bytes from the network that are not what they should be, or a value that has no wire form.
class WireError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace net
