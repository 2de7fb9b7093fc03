#pragma once

#include <deque>

#include "racing/controls/player_vehicle_controller.h"
#include "racing/match_context.h"
#include "support/test_game.h"

namespace test {

/// The least match that cars can race in: it puts them on the grid, tunes them as the racing mode
/// does, and counts their laps, ranking them as often as that mode does.
class TestRace final : public engine::Component, public game::MatchContext {
 public:
  static constexpr net::PlayerId kHuman = 1;
  static constexpr int kGridSlots = 8;

  struct Car {
    engine::Ref<game::VehicleController> vehicle;
    Entrant entrant;
    int resets = 0;
  };

  /// Loads the track into a game that has started up.
  static TestRace& Begin(TestGame& game, const std::string& track);

  void OnUpdate() override;

  /// `strength` multiplies the stats of a car of the first league, or of a new garage.
  Car& AddBot(int slot, float strength = 1);
  Car& AddHuman(int slot, float strength = 1);
  /// Has no driver, and belongs to the human.
  Car& AddParked(engine::Vec3 position);
  /// Seven bots, with the human last.
  Car& FillGrid(float botStrength = 1, float humanStrength = 1);
  void Start();
  /// Those that every car has completed.
  double LapsOfLast() const;
  /// Puts the main camera behind the car.
  static void LookFromBehind(const Car& car);

  Entrant GetEntrant(net::PlayerId player) const override;
  std::optional<Race> GetRace() const override { return race; }
  double GetResetPosition(const game::VehicleController& vehicle) override;
  void ShowMessage(const std::string& text, float) override { messages.push_back(text); }

  std::deque<Car> cars;
  Race race;
  std::vector<std::string> messages;

 private:
  Car& Add(net::PlayerId owner, engine::Vec3 position, engine::Quat rotation);
  Car& AddOnGrid(net::PlayerId owner, int slot);
  /// Where each car is along the road, and so its laps.
  void UpdatePositions();

  game::BoolStatSet hold{false};
};

}  // namespace test
