#pragma once

#include "platform/faults.h"
#include "platform/services/key_storage.h"
#include "platform/storage/json_file.h"

namespace platform {

/// Stands in for a hardware key store with keys.json, which only its file mode (0600) protects.
class LocalKeyStorage : public KeyStorage {
 public:
  LocalKeyStorage(DataFolder& folder, const Faults& faults);

  std::optional<engine::Bytes> Load(std::string_view name) const override;
  bool Store(std::string_view name, engine::ByteView key) override;
  bool Delete(std::string_view name) override;

 private:
  bool Commit(engine::Json changed);

  const Faults& faults;
  JsonFile file;
  engine::Json keys;
};

}  // namespace platform
