/*
 * Plays the game with seeded random input and throws when a check fails. Play repeats one Act and
 * one Check per step, and wraps an exception from either in an error that carries the seed, the
 * step and the last action. The two share lastAction, which Act's result must fill before Check
 * runs, because Check may add to it. Restart compares the balances from before and after, and is
 * reached both from Act and from a game that wants to quit. Memory is sampled along the way, but
 * judged only when CheckMemoryIsLevel is called.
 */
#include "support/monkey.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>
#include <malloc.h>

#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/scene/find.h"
#include "engine/ui/controls/control.h"
#include "framework/flow/game_controller.h"
#include "framework/player/player_controller.h"
#include "support/playtest/reach.h"

namespace test {
namespace {

using engine::Input;
using engine::Key;
using engine::Vec2;

/// How many steps a screen may look alike before the monkey asks it for a way out.
constexpr int kPatientSteps = 40;
/// How long a way out may take to show.
constexpr double kWayOutSeconds = 3;
/// How many of its controls it tries before it calls a screen a dead end.
constexpr int kControlsTried = 12;
// Counted in played seconds, so a jump of the clock brings no sample nearer.
constexpr double kMemorySampleSeconds = 300;

// Escape fills three of the fifteen entries, so a uniform draw picks it one time in five.
const std::vector<Key> kKeys = {Key::Escape, Key::Escape, Key::Escape, Key::Space,  Key::Enter,
                                Key::Left,   Key::Right,  Key::Up,     Key::Down,   Key::A,
                                Key::D,      Key::W,      Key::S,      Key::Digit1, Key::Tab};

// A control counts when it is interactable and ReachOf finds no obstacle. TapAControl draws from
// this list, and Look turns it into text.
std::vector<engine::Ref<engine::Control>> ReachableControls() {
  std::vector<engine::Ref<engine::Control>> reachable;
  for (const engine::Ref<engine::Control>& control : engine::FindComponents<engine::Control>()) {
    if (control && control->IsInteractable() && ReachOf(control->Object()).obstacle.empty()) {
      reachable.push_back(control);
    }
  }
  return reachable;
}

// The allocator counts large mapped blocks apart from those in its arenas, so the two figures are
// added.
double BytesInUse() {
  const struct mallinfo2 info = mallinfo2();
  return static_cast<double>(info.uordblks + info.hblkhd);
}

// An even count gives the upper of the two middle values: {1, 2, 3, 4} gives 3.
double Median(std::vector<double> values) {
  std::ranges::sort(values);
  return values.empty() ? 0 : values[values.size() / 2];
}

}  // namespace

void Monkey::Play(double seconds) {
  const double end = playedSeconds + seconds;
  SampleMemory();
  while (playedSeconds < end) {
    const engine::DateTime before = game.clock.UtcNow();
    // Cleared for each step, since only an absence sets it and an old jump would distort the next
    // step's time.
    jumped = 0;
    try {
      lastAction = Act();
      Check();
    } catch (const std::exception& failure) {
      throw PlaytestError(fmt::format("monkey seed {} step {} after \"{}\": {}", seed, steps,
                                      lastAction, failure.what()));
    }
    if (onStep) onStep(steps, lastAction);
    ++steps;
    // After an absence of 7200 s the clock has moved by that and the frames run; taking the jump
    // off leaves the frames. The floor of 0 keeps playedSeconds from running backwards.
    playedSeconds += std::max(0.0, (game.clock.UtcNow() - before).TotalSeconds() - jumped);
    if (playedSeconds >= nextMemorySample) SampleMemory();
  }
}

std::string Monkey::Act() {
  // The thresholds add up: 40% tap a control, 15% tap anywhere, 5% hold, 10% drag, 10% key, 4%
  // wheel, 9% wait, 4.5% go away and 2.5% restart.
  const double roll = Uniform(0, 100);
  if (roll < 40) return TapAControl();
  if (roll < 55) {
    const Vec2 point = AnyPoint();
    TapAt(point, Uniform(0, 0.3));
    return fmt::format("tap {:.0f} {:.0f}", point.x, point.y);
  }
  if (roll < 60) {
    const Vec2 point = AnyPoint();
    const double seconds = Uniform(0.5, 6);
    TapAt(point, seconds);
    return fmt::format("hold {:.0f} {:.0f} {:.1f}", point.x, point.y, seconds);
  }
  const Vec2 size = engine::Screen::Get().Size();
  const auto onScreen = [&] { return Vec2(Uniform(1, size.x - 1), Uniform(1, size.y - 1)); };
  if (roll < 70) {
    const Vec2 from = onScreen();
    const Vec2 to = onScreen();
    game.Drag(from, to);
    return fmt::format("drag {:.0f} {:.0f} {:.0f} {:.0f}", from.x, from.y, to.x, to.y);
  }
  if (roll < 80) {
    const Key key = kKeys[std::uniform_int_distribution<size_t>(0, kKeys.size() - 1)(random)];
    game.PressKey(key, Uniform(0, 0.5));
    return fmt::format("key {}", static_cast<int>(key));
  }
  if (roll < 84) {
    const float notches = std::round(static_cast<float>(Uniform(-8, 8)));
    game.Wheel(notches, onScreen());
    return fmt::format("wheel {}", notches);
  }
  if (roll < 93) {
    const double seconds = Uniform(0.5, 20);
    game.RunFor(seconds);
    return fmt::format("wait {:.1f}", seconds);
  }
  if (roll < 97.5) {
    // Mostly a short absence, now and then a night; and a clock set back, as by hand or a
    // time zone.
    const double seconds =
        Uniform(0, 1) < 0.7 ? Uniform(-3 * 3600, 6 * 3600) : Uniform(1, 2) * 86400;
    game.GoAway(seconds);
    jumped = seconds;
    return fmt::format("away {:.0f}", seconds);
  }
  // Set before the call, because Restart can throw and the report would otherwise name the
  // previous step's action.
  lastAction = "restart";
  Restart();
  return lastAction;
}

std::optional<Monkey::Balances> Monkey::ReadBalances() const {
  const game::PlayerController* wallet = game::PlayerController::instance.Get();
  const game::GameController* flow = game::GameController::instance.Get();
  // No balances while a level is loading or none is open; Restart polls for this to pass.
  if (!wallet || !flow || flow->IsLoadingLevel() || flow->currentLevel.empty()) return {};
  Balances balances{.level = flow->currentLevel};
  for (size_t index = 0; index < kCurrencies.size(); ++index) {
    balances.amounts[index] = wallet->GetCurrency(kCurrencies[index], balances.level);
  }
  return balances;
}

void Monkey::Restart() {
  // Must be read before the game closes. Without a city open there is nothing to compare, and the
  // check below is skipped.
  const std::optional<Balances> before = ReadBalances();
  game.Restart();
  ++restarts;
  SampleMemory();
  if (!before) return;
  // A clean exit saves; the next start may add the earnings of the absence, but never take away.
  constexpr double kLoadingSeconds = 60;
  std::optional<Balances> after;
  // The read comes first in the condition, so balances that appear during the last half second
  // still count.
  for (double waited = 0; !(after = ReadBalances()) && waited < kLoadingSeconds; waited += 0.5) {
    game.RunFor(0.5);
  }
  if (!after) throw PlaytestError("the game did not come back after a restart");
  for (size_t index = 0; index < kCurrencies.size(); ++index) {
    const double was = before->amounts[index];
    // Asks for the level noted before the restart, whichever one is open now.
    const double is =
        game::PlayerController::instance->GetCurrency(kCurrencies[index], before->level);
    // The relative part allows for rounding in large sums, 1000 on a balance of 1e12; the absolute
    // part covers balances near zero.
    if (is < was * (1 - 1e-9) - 1e-6) {
      throw PlaytestError(fmt::format("a restart took currency {} in {} from {} to {}",
                                      static_cast<int>(kCurrencies[index]), before->level, was,
                                      is));
    }
  }
}

std::string Monkey::TapAControl() {
  const std::vector<engine::Ref<engine::Control>> controls = ReachableControls();
  if (controls.empty()) {
    // Lets game time pass, so that a step without a control still moves Play towards its end.
    game.RunFor(0.5);
    return "wait for a control";
  }
  const engine::Ref<engine::Control> control =
      controls[std::uniform_int_distribution<size_t>(0, controls.size() - 1)(random)];
  // Taken before the tap, which may destroy the control.
  const std::string path = control->Object().Path();
  TapAt(ReachOf(control->Object()).point, Uniform(0, 0.2));
  game.RunFor(Uniform(0, 1.5));
  return "tap " + path;
}

void Monkey::TapAt(Vec2 point, double seconds) {
  Input::Get().Push(engine::PointerPressed{point});
  // Even a tap of 0 seconds lasts one frame, so the press is handled before the release arrives.
  game.RunFor(std::max(seconds, engine::Time::kFrame));
  Input::Get().Push(engine::PointerReleased{point});
  game.RunFrames(2);
}

Vec2 Monkey::AnyPoint() {
  const Vec2 size = engine::Screen::Get().Size();
  return {Uniform(0, size.x), Uniform(0, size.y)};
}

void Monkey::Check() {
  if (const std::vector<std::string> errors = engineErrors.Take(); !errors.empty()) {
    throw PlaytestError("engine error: " + errors.front());
  }
  // The player asked to leave; a player would start the game again.
  if (game.WantsToQuit()) {
    // Added before Restart, so a failure in there still names the action that made the game quit.
    lastAction += ", which quit, and a restart";
    Restart();
  }
  if (const game::PlayerController* wallet = game::PlayerController::instance.Get()) {
    for (const game::CurrencyType type : kCurrencies) {
      const double balance = wallet->GetCurrency(type);
      if (!std::isfinite(balance) || balance < 0) {
        throw PlaytestError(
            fmt::format("a balance of {} in currency {}", balance, static_cast<int>(type)));
      }
    }
  }
  CheckWayOut();
}

std::string Monkey::Look() const {
  std::string look;
  for (const engine::Ref<engine::Control>& control : ReachableControls()) {
    look += control->Object().Path() + '\n';
  }
  return look;
}

void Monkey::CheckWayOut() {
  const std::string look = Look();
  // A new look sets this to 0, so the search for a way out starts on the forty-first step in a row
  // with that look.
  stepsWithTheSameLook = look == lastLook ? stepsWithTheSameLook + 1 : 0;
  lastLook = look;
  if (stepsWithTheSameLook < kPatientSteps) return;
  // Reset before the search, so a screen that passes gets another full run of patience.
  stepsWithTheSameLook = 0;

  const auto changed = [&] { return Look() != look; };
  game.RunFor(kWayOutSeconds);
  if (changed()) return;
  game.PressKey(Key::Escape);
  game.RunFor(kWayOutSeconds);
  if (changed()) return;
  std::vector<engine::Ref<engine::Control>> controls = ReachableControls();
  // Shuffled by the seeded generator, which keeps the choice of controls the same for the same
  // seed.
  std::ranges::shuffle(controls, random);
  if (controls.size() > kControlsTried) controls.resize(kControlsTried);
  for (const engine::Ref<engine::Control>& control : controls) {
    // The list dates from before the earlier taps, so each control is checked again before it is
    // touched.
    if (!control || !ReachOf(control->Object()).obstacle.empty()) continue;
    TapAt(ReachOf(control->Object()).point, 0);
    game.RunFor(kWayOutSeconds);
    if (changed()) return;
  }
  throw PlaytestError("no way out of a screen whose controls are:\n" + look);
}

void Monkey::SampleMemory() {
  memory.push_back(BytesInUse());
  // Counted from now, so the sample that a restart takes also puts off the next regular one.
  nextMemorySample = playedSeconds + kMemorySampleSeconds;
}

void Monkey::CheckMemoryIsLevel() const {
  // The first third warms up; the last may grow by a quarter on the middle one, and a little more.
  constexpr double kGrowth = 1.25;
  constexpr double kSlack = 64e6;
  // Nine samples are the least that give each third three values.
  if (memory.size() < 9) return;
  const size_t third = memory.size() / 3;
  const double middle = Median({memory.begin() + third, memory.begin() + 2 * third});
  // The last third also takes the remainder: 11 samples split into 3, 3 and 5.
  const double last = Median({memory.begin() + 2 * third, memory.end()});
  // With a middle median of 400 MB the limit is 400 * 1.25 + 64 = 564 MB.
  if (last > middle * kGrowth + kSlack) {
    throw PlaytestError(fmt::format("memory grew from {:.0f} MB to {:.0f} MB over seed {}",
                                    middle / 1e6, last / 1e6, seed));
  }
}

}  // namespace test
