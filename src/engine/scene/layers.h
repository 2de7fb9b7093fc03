#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace engine {

inline constexpr int kLayerCount = 32;

/// The number that project.json gives a layer. Throws `ContentError` for an unknown name.
int LayerNamed(std::string_view name);

/// A set of layers.
struct LayerMask {
  static constexpr LayerMask All() { return {~0u}; }
  static constexpr LayerMask Of(int layer) { return {1u << layer}; }
  static LayerMask Named(std::initializer_list<std::string_view> names);

  constexpr bool Contains(int layer) const { return (bits >> layer & 1) != 0; }
  constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
  constexpr LayerMask operator&(LayerMask other) const { return {bits & other.bits}; }
  constexpr LayerMask operator~() const { return {~bits}; }
  bool operator==(const LayerMask&) const = default;

  std::uint32_t bits = 0;
};

}  // namespace engine
