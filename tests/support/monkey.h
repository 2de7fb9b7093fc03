#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "framework/player/currency.h"
#include "support/engine_errors.h"
#include "support/test_game.h"

namespace test {

/// A player who does anything at all, through the input that a person has: taps, on the visible
/// controls more often than elsewhere, drags, holds, keys, the wheel, pauses, the clock moved on
/// and back, and the game closed and started again. After each step it checks what must always
/// hold, and throws a `PlaytestError` that names its seed and step when it does not: no engine
/// error; a screen with a way out; cash, racing points and gems finite and not negative, and kept
/// over a restart. One seed gives one run.
class Monkey {
 public:
  static constexpr std::array kCurrencies = {
      game::CurrencyType::Cash, game::CurrencyType::RacingPoints, game::CurrencyType::Gems};

  Monkey(TestGame& game, std::uint64_t seed) : game(game), seed(seed), random(seed) {}

  /// Plays for this many seconds of frames, not counting the clock's jumps.
  void Play(double seconds);

  /// Bytes that the allocator had handed out, at each start of the game and every few minutes.
  const std::vector<double>& MemorySamples() const { return memory; }
  /// Throws unless the memory stayed level over the run.
  void CheckMemoryIsLevel() const;
  int Steps() const { return steps; }
  /// Told of each step as it is done: its number and what it did.
  std::function<void(int, const std::string&)> onStep;
  int Restarts() const { return restarts; }

 private:
  /// One random thing; returns what it did, for a failure to tell.
  std::string Act();
  std::string TapAControl();
  struct Balances {
    std::string level;
    std::array<double, kCurrencies.size()> amounts{};
  };
  /// Those of the city that is open, if one is.
  std::optional<Balances> ReadBalances() const;
  /// A clean exit and a new start, which keeps every balance.
  void Restart();
  void TapAt(engine::Vec2 point, double seconds);
  engine::Vec2 AnyPoint();
  void Check();
  /// A screen that has looked alike for a while must change by the back key, by one of its
  /// controls, or by itself.
  void CheckWayOut();
  /// What tells one screen from another: the controls that a finger can reach.
  std::string Look() const;
  void SampleMemory();
  double Uniform(double low, double high) {
    return std::uniform_real_distribution(low, high)(random);
  }

  TestGame& game;
  std::uint64_t seed;
  std::mt19937_64 random;
  EngineErrorRecorder engineErrors;
  int steps = 0;
  int restarts = 0;
  std::string lastAction;
  std::string lastLook;
  int stepsWithTheSameLook = 0;
  double playedSeconds = 0;
  /// How far the clock jumped in this step.
  double jumped = 0;
  double nextMemorySample = 0;
  std::vector<double> memory;
};

}  // namespace test
