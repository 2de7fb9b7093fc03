/*
 * Applies an update to a statistic and carries it upwards: first the value changes, then the
 * listeners hear of it, then each total receives the same update. The receiving statistic's kind
 * decides the effect, not the update's.
 */
#include "framework/statistics/stat.h"

#include "framework/statistics/stat_update_event_listener.h"

namespace game {

float Stat::Narrow(double amount) {
  constexpr double kLargest = std::numeric_limits<float>::max();
  // The test for not-a-number comes first because `clamp` would let one through. An amount of 1e39
  // becomes the largest float, about 3.4e38.
  return std::isnan(amount) ? 0 : static_cast<float>(std::clamp(amount, -kLargest, kLargest));
}

bool Stat::Apply(const Stat& update) {
  switch (kind) {
    case Kind::Cumulative:
      amount = Narrow(amount + update.amount);
      break;
    case Kind::Max:
    case Kind::Min:
      // An equal amount is accepted, so listeners and totals hear of it although nothing changed.
      if (kind == Kind::Max ? update.amount < amount : update.amount > amount) return false;
      amount = update.amount;
      break;
    case Kind::Completable:
      // Any update completes it; the update's own flag is not looked at.
      completed = true;
      break;
  }
  return true;
}

void Stat::UpdateStat(const Stat& update) {
  if (!Apply(update)) return;
  // Loops over a copy, because a listener may register or unregister during its response.
  for (const Ref<StatUpdateEventListener>& listener : std::vector(listeners)) {
    if (listener) listener->Response(update, *this, fullId);
  }
  for (Stat* total : totals) total->UpdateStat(update);
}

void Stat::RegisterListener(StatUpdateEventListener& listener) { listeners.emplace_back(listener); }

void Stat::UnRegisterListener(const StatUpdateEventListener& listener) {
  const auto first = std::find(listeners.begin(), listeners.end(), &listener);
  if (first != listeners.end()) listeners.erase(first);
}

}  // namespace game
