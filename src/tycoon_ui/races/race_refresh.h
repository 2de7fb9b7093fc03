#pragma once

#include <functional>
#include <string>

namespace game::race_refresh {

/// The gem price of refilling a race's pickups.
int Price(int builtIn);
/// Seconds since a saved tick count. Throws `std::invalid_argument` for one that is not a number.
double SecondsSince(const std::string& ticks);
/// Puts back every pickup of a race: its stamp and both counters go to "0".
void ResetRace(const std::string& raceId);
/// Asks before spending the gems; too few and the manager says so instead.
void OfferRefresh(int price, std::string okText, std::string cancelText,
                  std::function<void()> refresh);

}  // namespace game::race_refresh
