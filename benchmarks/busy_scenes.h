#pragma once

#include <string>

#include "support/race_track_test.h"
#include "support/track_test.h"

namespace game {

/// A city with every shop open, fully staffed and past its third milestone, and a pump bought:
/// the first city as a player who has finished its story has it, or another loaded over it.
class FullCity : public test::TrackTest {
 public:
  explicit FullCity(const std::string& scene = "QTV_Tycoon1v2");

 private:
  void TestBody() override {}
};

/// Seven bots and a player who holds the screen, just after the start.
class FullRace : public test::RaceTrackTest {
 public:
  FullRace();

  const test::TestRace::Car& Human() const { return race->cars.back(); }

  /// Of one more physics step of every car's own.
  std::int64_t StepAllocations();

  double loadMilliseconds = 0;

 private:
  void TestBody() override {}
};

/// The processor time of the calling thread alone, in milliseconds: on a shared machine it moves
/// far less than the time on the wall.
double ThreadMilliseconds();

/// The peak resident memory of a process, in bytes.
double PeakMemory(pid_t process);

}  // namespace game
