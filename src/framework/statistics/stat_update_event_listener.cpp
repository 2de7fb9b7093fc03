/*
 * Adds a listener to, or removes it from, each statistic in `stats`, which should therefore not
 * change between the two calls.
 */
#include "framework/statistics/stat_update_event_listener.h"

#include "framework/statistics/stat.h"

namespace game {

void StatUpdateEventListener::RegisterListeners() {
  for (Stat* stat : stats) stat->RegisterListener(*this);
}

void StatUpdateEventListener::UnRegisterListeners() {
  for (Stat* stat : stats) stat->UnRegisterListener(*this);
}

}  // namespace game
