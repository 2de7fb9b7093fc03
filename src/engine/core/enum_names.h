#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

/// The names of an `enum class`, as the compiler spells them, so that no table is typed twice.
namespace engine {

/// The values searched for names. Specialise it for an enum with values outside of them.
template <class E>
struct EnumRange {
  static constexpr int kFirst = std::is_signed_v<std::underlying_type_t<E>> ? -1 : 0;
  static constexpr int kLast = 127;
};

struct EnumEntry {
  int value;
  std::string_view name;
};

namespace detail {

template <auto... Values>
const char* SpellValues() {
  return __PRETTY_FUNCTION__;
}

template <class E, int... Offsets>
const char* SpellRange(std::integer_sequence<int, Offsets...>) {
  return SpellValues<static_cast<E>(EnumRange<E>::kFirst + Offsets)...>();
}

std::vector<EnumEntry> ParseSpelling(std::string_view spelling, int firstValue);

}  // namespace detail

/// The named values in rising order.
template <class E>
std::span<const EnumEntry> EnumEntries() {
  constexpr int kCount = EnumRange<E>::kLast - EnumRange<E>::kFirst + 1;
  static const std::vector<EnumEntry> entries = detail::ParseSpelling(
      detail::SpellRange<E>(std::make_integer_sequence<int, kCount>()), EnumRange<E>::kFirst);
  return entries;
}

template <class E>
std::vector<E> EnumValues() {
  std::vector<E> values;
  for (const EnumEntry& entry : EnumEntries<E>()) values.push_back(static_cast<E>(entry.value));
  return values;
}

/// Empty for a value without a name.
template <class E>
std::string_view EnumName(E value) {
  for (const EnumEntry& entry : EnumEntries<E>()) {
    if (entry.value == static_cast<int>(value)) return entry.name;
  }
  return {};
}

template <class E>
std::optional<E> ParseEnum(std::string_view name) {
  for (const EnumEntry& entry : EnumEntries<E>()) {
    if (entry.name == name) return static_cast<E>(entry.value);
  }
  return std::nullopt;
}

}  // namespace engine
