#pragma once

#include <algorithm>
#include <vector>

#include "engine/content/content_value.h"
#include "framework/engine_names.h"

namespace game {

/// One effect's change to a stat. It belongs to the effect, and stops applying when destroyed.
template <class T>
class IStatModifier : public engine::Entity {
 public:
  virtual T Combine(T value) const = 0;
};

/// A tunable value that effects change by attaching modifiers instead of writing it, so that they
/// can overlap and end in any order.
template <class T>
class ModifiableStat {
 public:
  ModifiableStat(T baseValue = {}) : baseValue(baseValue) {}

  /// The base value passed through the modifiers in the order they were attached.
  T Value() const {
    T value = baseValue;
    for (const Ref<IStatModifier<T>>& modifier : modifiers) {
      if (modifier) value = modifier->Combine(value);
    }
    return value;
  }

  /// A modifier that is attached twice applies twice.
  void AddModifier(IStatModifier<T>& modifier) {
    std::erase(modifiers, nullptr);
    modifiers.emplace_back(modifier);
  }

  void RemoveModifier(const IStatModifier<T>& modifier) {
    const auto first = std::find(modifiers.begin(), modifiers.end(), &modifier);
    if (first != modifiers.end()) modifiers.erase(first);
  }

  T baseValue;

 private:
  std::vector<Ref<IStatModifier<T>>> modifiers;
};

using FloatStat = ModifiableStat<float>;
using BoolStat = ModifiableStat<bool>;

struct FloatStatMultiplier final : IStatModifier<float> {
  FloatStatMultiplier(float modifier = 0) : modifier(modifier) {}
  float Combine(float value) const override { return modifier * value; }

  float modifier;
};

struct FloatStatAdd final : IStatModifier<float> {
  FloatStatAdd(float modifier = 0) : modifier(modifier) {}
  float Combine(float value) const override { return modifier + value; }

  float modifier;
};

template <class T>
struct StatSet final : IStatModifier<T> {
  StatSet(T value = {}) : value(value) {}
  T Combine(T) const override { return value; }

  T value;
};

using FloatStatSet = StatSet<float>;
using BoolStatSet = StatSet<bool>;

struct BoolStatToggle final : IStatModifier<bool> {
  bool Combine(bool value) const override { return !value; }
};

}  // namespace game

namespace engine {

class CopyMap;

/// Content gives the base value; modifiers are neither authored nor copied.
template <>
struct Codec<game::FloatStat> {
  static void Read(game::FloatStat& stat, const ContentValue& content) {
    stat.baseValue = content.json.AsFloat();
  }
  static Json Write(const game::FloatStat& stat) { return stat.Value(); }
  static void Copy(game::FloatStat& to, const game::FloatStat& from, const CopyMap&) {
    to.baseValue = from.baseValue;
  }
};

template <>
struct Codec<game::FloatStatMultiplier> {
  using Multiplier = game::FloatStatMultiplier;

  static void Read(Multiplier& multiplier, const ContentValue& content) {
    multiplier.modifier = content.json.AsFloat();
  }
  static Json Write(const Multiplier& multiplier) { return multiplier.modifier; }
  static void Copy(Multiplier& to, const Multiplier& from, const CopyMap&) {
    to.modifier = from.modifier;
  }
};

}  // namespace engine
