/*
 * Keeps keys as Base64 text in a JSON object that is loaded once and then read from memory.
 * Changes are made on a copy, which `Commit` adopts only after saving it.
 */
#include "platform/services/local/local_key_storage.h"

#include "platform/codec/encoding.h"

namespace platform {

using engine::Json;

LocalKeyStorage::LocalKeyStorage(DataFolder& folder, const Faults& faults)
    : faults(faults), file(folder, "keys.json"), keys(file.Load()) {}

std::optional<engine::Bytes> LocalKeyStorage::Load(std::string_view name) const {
  // An unknown name and a value that is not text both count as no key.
  if (faults.keyStorage || !keys[name].IsString()) return std::nullopt;
  return FromBase64(keys[name].AsString());
}

bool LocalKeyStorage::Store(std::string_view name, engine::ByteView key) {
  Json changed = keys;
  changed.Set(name, ToBase64(key));
  return Commit(std::move(changed));
}

bool LocalKeyStorage::Delete(std::string_view name) {
  Json changed = keys;
  changed.Remove(name);
  return Commit(std::move(changed));
}

bool LocalKeyStorage::Commit(Json changed) {
  // On failure `keys` stays as it was, in step with the last save.
  if (faults.keyStorage || !file.Save(changed)) return false;
  keys = std::move(changed);
  return true;
}

}  // namespace platform
