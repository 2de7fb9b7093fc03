/*
 * Lists the fields of a plain struct at compile time, with no help from the struct. `CountFields`
 * finds their number by trying ever longer initialisers, and `FieldsOf` binds that many names and
 * ties them into a tuple of references.
 */
#pragma once

#include <tuple>
#include <type_traits>

namespace net {
namespace detail {

// Stands in for a field of any type. The conversion is only named in checks that are never run, so
// it needs no body.
struct AnyField {
  template <class T>
  operator T() const;
};

template <class Record, class... Fields>
constexpr int CountFields() {
  // Tries one initialiser more than are known to fit. A struct of two fields accepts one and two
  // but refuses three, which ends the recursion with 2.
  if constexpr (requires { Record{Fields{}..., AnyField{}}; }) {
    return CountFields<Record, Fields..., AnyField>();
  } else {
    return sizeof...(Fields);
  }
}

}  // namespace detail

/// References to the fields of a plain struct, in the order in which it declares them.
template <class Record>
auto FieldsOf([[maybe_unused]] Record& record) {
  // Only the count drops `const`. The references keep it, so `WritePacket` gets const fields and
  // `ReadPacket` gets ones that it can assign.
  constexpr int kCount = detail::CountFields<std::remove_const_t<Record>>();
  static_assert(kCount <= 12, "add a branch for a struct with this many fields");
  if constexpr (kCount == 0) {
    return std::tie();
  } else if constexpr (kCount == 1) {
    // A structured binding must name exactly as many fields as there are, hence a branch for each
    // count; `if constexpr` discards those that would not compile.
    auto& [a] = record;
    return std::tie(a);
  } else if constexpr (kCount == 2) {
    auto& [a, b] = record;
    return std::tie(a, b);
  } else if constexpr (kCount == 3) {
    auto& [a, b, c] = record;
    return std::tie(a, b, c);
  } else if constexpr (kCount == 4) {
    auto& [a, b, c, d] = record;
    return std::tie(a, b, c, d);
  } else if constexpr (kCount == 5) {
    auto& [a, b, c, d, e] = record;
    return std::tie(a, b, c, d, e);
  } else if constexpr (kCount == 6) {
    auto& [a, b, c, d, e, f] = record;
    return std::tie(a, b, c, d, e, f);
  } else if constexpr (kCount == 7) {
    auto& [a, b, c, d, e, f, g] = record;
    return std::tie(a, b, c, d, e, f, g);
  } else if constexpr (kCount == 8) {
    auto& [a, b, c, d, e, f, g, h] = record;
    return std::tie(a, b, c, d, e, f, g, h);
  } else if constexpr (kCount == 9) {
    auto& [a, b, c, d, e, f, g, h, i] = record;
    return std::tie(a, b, c, d, e, f, g, h, i);
  } else if constexpr (kCount == 10) {
    auto& [a, b, c, d, e, f, g, h, i, j] = record;
    return std::tie(a, b, c, d, e, f, g, h, i, j);
  } else if constexpr (kCount == 11) {
    auto& [a, b, c, d, e, f, g, h, i, j, k] = record;
    return std::tie(a, b, c, d, e, f, g, h, i, j, k);
  } else if constexpr (kCount == 12) {
    auto& [a, b, c, d, e, f, g, h, i, j, k, l] = record;
    return std::tie(a, b, c, d, e, f, g, h, i, j, k, l);
  }
}

}  // namespace net
