/*
 * Loads and saves one JSON object, and remembers when the file on disk could not be used. Until
 * that file has been moved aside, `Save` refuses to write, so its content is not lost.
 */
#include "platform/storage/json_file.h"

#include "engine/core/log.h"
#include "platform/storage/data_folder.h"

namespace platform {

using engine::Json;
namespace log = engine::log;

Json JsonFile::Load() {
  try {
    // A missing file reads as "{}" and does not count as damaged.
    Json object = Json::Parse(folder.Read(name).value_or("{}"));
    if (object.IsObject()) return object;
    log::Error("{} does not hold a JSON object.", name);
  } catch (const engine::JsonError&) {
    // The parser's message quotes the file, which may hold secrets.
    log::Error("{} is not valid JSON.", name);
  } catch (const FileError& error) {
    log::Error("{}", error.what());
  }
  // Set before the move is tried, so that a failed move is tried again by the next `Save`.
  isDamaged = true;
  SetAsideIfDamaged();
  return Json::Object();
}

bool JsonFile::Save(const Json& object) {
  if (!SetAsideIfDamaged()) return false;
  try {
    folder.Write(name, object.Dump(2) + '\n');
    return true;
  } catch (const FileError& error) {
    log::Error("{}", error.what());
    return false;
  }
}

bool JsonFile::SetAsideIfDamaged() {
  // Read-only access needs no move, since the folder drops writes anyway.
  if (!isDamaged || folder.IsReadOnly()) return true;
  try {
    log::Warning("The damaged {} is kept as {}.", name, folder.SetAside(name));
    // Reached only if the move did not throw.
    isDamaged = false;
  } catch (const FileError& error) {
    log::Error("{}", error.what());
  }
  return !isDamaged;
}

}  // namespace platform
