#pragma once

#include "framework/engine_names.h"
#include "net/wire/session_packets.h"

namespace game {

class VehicleController;

/// All that a car and its driver ask of the match they take part in. The game mode implements it
/// and makes itself `current`. Without one a car still drives, but is never found stuck.
class MatchContext {
 public:
  /// One car's standing in the roster.
  struct Entrant {
    std::string_view name;
    int vehicleLevel = 1;
    int startingGridNumber = 0;
    int currentLap = 0;
    /// Laps and the fraction of the current one.
    double racePosition = 0;
    /// The fraction of the road that the car is on, whatever checkpoints it has passed.
    double splinePosition = 0;
    /// Whether this peer follows the car's laps, without which `racePosition` means nothing.
    bool progressKnown = true;
  };

  /// What only a match in the racing mode has.
  struct Race {
    bool isRunning = false;
    /// Seconds since the start.
    float timer = 0;
    /// The road fraction of the rearmost slot of the grid.
    double gridStart = 1;
    /// The race position of the last-placed human whose laps this peer follows; none when there
    /// is no such human.
    std::optional<double> lastHumanPosition;
  };

  /// These two answer for `current`, and give a plain entrant and no race when there is none.
  static Entrant EntrantOf(net::PlayerId player) {
    return current ? current->GetEntrant(player) : Entrant{};
  }
  static std::optional<Race> CurrentRace() { return current ? current->GetRace() : std::nullopt; }
  static bool InCrownThief() { return current && current->IsCrownThief(); }

  virtual Entrant GetEntrant(net::PlayerId player) const = 0;
  virtual std::optional<Race> GetRace() const { return std::nullopt; }
  /// Whether bots chase a crown instead of following the track.
  virtual bool IsCrownThief() const { return false; }

  /// The road fraction at which a stuck car is put back: its `trackPosition`, which a mode that
  /// does not keep that current first sets from `GetCurrentSplinePosition`.
  virtual double GetResetPosition(const VehicleController& vehicle) = 0;
  /// Destroys and respawns a car that is stuck where there is no road.
  virtual void Respawn(net::PlayerId /*player*/) {}
  virtual void ShowMessage(const std::string& /*text*/, float /*seconds*/) {}
  /// A slide of a car driven on this peer has ended; `length` counts seconds at drifting speed.
  virtual void DriftEnded(const VehicleController& /*car*/, float /*length*/) {}

  static inline Ref<MatchContext> current;

 protected:
  ~MatchContext() = default;
};

}  // namespace game
