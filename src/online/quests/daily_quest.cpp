#include "online/quests/daily_quest.h"

#include "engine/core/wall_clock.h"
#include "net/session/network.h"

namespace game::DailyQuest {

DateTime UnixTimeStampToDateTime(double seconds) {
  return engine::WallClock::Get().Zone().ToLocal(DateTime::FromUnixSeconds(seconds));
}

DateTime DateNow() { return UnixTimeStampToDateTime(net::Network::Time()); }

// The refill goes by the date, so the countdown runs to the date's change: six in the morning
// would leave it showing hours to wait once the new challenges were in.
DateTime NextRefreshDate() { return DateNow().Date() + TimeSpan::FromDays(1); }

TimeSpan TimeToRefresh() { return NextRefreshDate() - DateNow(); }

}  // namespace game::DailyQuest
