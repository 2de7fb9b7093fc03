#pragma once

#include <string>

#include "engine/core/json.h"

namespace platform {

class DataFolder;

/// A file of the data folder that holds one JSON object. Failures are logged, and a file that
/// failed to load is never overwritten.
class JsonFile {
 public:
  JsonFile(DataFolder& folder, std::string name) : folder(folder), name(std::move(name)) {}

  /// An empty object for a missing file, and for a damaged one, which is set aside.
  engine::Json Load();
  bool Save(const engine::Json& object);

 private:
  bool SetAsideIfDamaged();

  DataFolder& folder;
  std::string name;
  bool isDamaged = false;
};

}  // namespace platform
