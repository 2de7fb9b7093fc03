#pragma once

#include "framework/engine_names.h"
#include "framework/statistics/stat_ids.h"

namespace game {

class StatUpdateEventListener;

/// One statistic, or an update to one. Its kind decides what an update does to it.
class Stat {
 public:
  enum class Kind { Cumulative, Max, Min, Completable };

  /// `id` is an enumerator of stat_ids.h.
  template <class Id>
  Stat(Kind kind, Id id, double amount, bool completed = false)
      : kind(kind), id(EnumName(id)), amount(Narrow(amount)), completed(completed) {}

  /// Applies `update`, tells the listeners, and passes it on to the totals above. An update that a
  /// maximum or minimum rejects goes nowhere.
  void UpdateStat(const Stat& update);

  /// A listener that is registered twice hears twice.
  void RegisterListener(StatUpdateEventListener& listener);
  void UnRegisterListener(const StatUpdateEventListener& listener);

  Kind kind;
  std::string_view id;
  float amount;
  bool completed;

 private:
  friend class Statistics;

  /// Late-game cash exceeds every float, and the save cannot hold an infinity.
  static float Narrow(double amount);
  bool Apply(const Stat& update);

  std::string fullId;
  std::vector<Ref<StatUpdateEventListener>> listeners;
  std::vector<Stat*> totals;
};

template <class Id>
Stat CumulativeStat(Id id, double amount = 0) {
  return {Stat::Kind::Cumulative, id, amount};
}

template <class Id>
Stat MaxStat(Id id, double amount = 0) {
  return {Stat::Kind::Max, id, amount};
}

template <class Id>
Stat MinStat(Id id, double amount = 0) {
  return {Stat::Kind::Min, id, amount};
}

template <class Id>
Stat CompletableStat(Id id, bool completed) {
  return {Stat::Kind::Completable, id, 0, completed};
}

}  // namespace game
