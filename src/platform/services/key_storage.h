#pragma once

#include <optional>
#include <string_view>

#include "engine/core/bytes.h"

namespace platform {

/// The device's protected place for secret keys.
class KeyStorage {
 public:
  static KeyStorage& Get();
  virtual ~KeyStorage() = default;

  virtual std::optional<engine::Bytes> Load(std::string_view name) const = 0;
  /// Each has taken effect for good when it returns true, and changed nothing otherwise.
  virtual bool Store(std::string_view name, engine::ByteView key) = 0;
  virtual bool Delete(std::string_view name) = 0;
};

}  // namespace platform
