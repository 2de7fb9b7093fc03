#include "platform/services/remote_settings.h"

#include <cmath>

#include "engine/core/number_text.h"

namespace platform {
namespace {

template <class T>
T FiniteOr(std::optional<T> number, T fallback) {
  return number && std::isfinite(*number) ? *number : fallback;
}

}  // namespace

bool RemoteSettings::GetBool(std::string_view key, bool builtIn) const {
  return engine::ParseBool(GetString(key)).value_or(builtIn);
}

int RemoteSettings::GetInt(std::string_view key, int builtIn) const {
  return engine::ParseInt(GetString(key)).value_or(builtIn);
}

float RemoteSettings::GetFloat(std::string_view key, float builtIn) const {
  return FiniteOr(engine::ParseFloat(GetString(key)), builtIn);
}

double RemoteSettings::GetDouble(std::string_view key, double builtIn) const {
  return FiniteOr(engine::ParseDouble(GetString(key)), builtIn);
}

std::string RemoteSettings::GetString(std::string_view key, std::string_view builtIn) const {
  return Find(key).value_or(std::string(builtIn));
}

}  // namespace platform
