#pragma once

#include <cstdint>
#include <initializer_list>

namespace engine {

/// A kind of ground. Nothing can stand on `Blocked`.
enum class NavArea { Walkable, Blocked, Jump, Sand };

/// The areas that an agent may enter.
class NavAreaMask {
 public:
  /// Every area.
  NavAreaMask() = default;
  NavAreaMask(std::initializer_list<NavArea> areas) : bits(0) {
    for (const NavArea area : areas) Add(area);
  }

  static NavAreaMask None() { return {NavArea::Blocked}; }
  void Add(NavArea area) { bits |= 1 << static_cast<int>(area); }
  std::uint16_t Bits() const { return bits; }

 private:
  std::uint16_t bits = 0xffff;
};

}  // namespace engine
