/*
 * Keeps all values in memory as one JSON object, loaded at construction, and answers reads from
 * there. Changes pass through `NoteChange`, and `EndFrame` or `Save` then writes the whole object.
 */
#include "platform/storage/preferences.h"

#include <utility>

#include <fmt/format.h>

namespace platform {

using engine::Json;

// `file` must stay declared before `values`, which is loaded through it.
Preferences::Preferences(DataFolder& folder) : file(folder, "prefs.json"), values(file.Load()) {}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
  const Json& value = values[key];
  return value.IsString() ? value.AsString() : std::string(fallback);
}

int Preferences::GetInt(std::string_view key, int fallback) const {
  const Json& value = values[key];
  // An integer that does not fit, such as 3000000000, gives the fallback instead of a wrapped
  // number.
  return value.IsInteger() && std::in_range<int>(value.AsInt64()) ? value.AsInt() : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
  const Json& value = values[key];
  return value.IsNumber() ? static_cast<float>(value.AsDouble()) : fallback;
}

void Preferences::Delete(std::string_view key) {
  if (!Has(key)) return;
  values.Remove(key);
  NoteChange();
}

std::string Preferences::SetAside(std::string_view key) {
  std::string newKey = fmt::format("{}.corrupt", key);
  for (int number = 2; Has(newKey); ++number) newKey = fmt::format("{}.corrupt{}", key, number);
  // Copied first, because `Delete` removes the original.
  Json value = values[key];
  Delete(key);
  Set(newKey, std::move(value));
  return newKey;
}

void Preferences::DeleteAll() {
  values = engine::Json::Object();
  NoteChange();
}

bool Preferences::Save() {
  // Writes nothing when all is saved. After a failure `isSaved` stays false, so the next call
  // tries again.
  isSaved = isSaved || file.Save(values);
  return isSaved;
}

void Preferences::EndFrame() {
  // The flag is cleared even if saving fails; the next change, `Save` or the destructor then
  // retries.
  if (std::exchange(changedInThisFrame, false)) Save();
}

void Preferences::Set(std::string_view key, Json value) {
  // Setting an equal value causes no write.
  if (values[key] == value) return;
  values.Set(key, std::move(value));
  NoteChange();
}

void Preferences::NoteChange() {
  isSaved = false;
  changedInThisFrame = true;
}

}  // namespace platform
