#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "app/frame_pacer.h"
#include "engine/input/key.h"
#include "engine/render/screen.h"
#include "support/playtest/inspection.h"
#include "support/playtest/playtest_error.h"
#include "support/playtest/target.h"
#include "support/test_device.h"

namespace test {

/// The whole game without a window, and a player's hands and eyes on it. Input takes the route that
/// a device's does, and each gesture runs the frames it needs. Failures throw `PlaytestError`.
class TestGame : public TestDevice {
 public:
  static constexpr double kDefaultPatience = 30;

  void Expect(const Target& target) const;
  void ExpectAbsent(const Target& target) const;
  /// Runs frames until the target is there.
  void WaitFor(const Target& target, double limitSeconds = kDefaultPatience);

  void Tap(const Target& target) { Hold(target, 0); }
  void Hold(const Target& target, double seconds);
  /// Logical pixels from the top left corner, as on a screenshot. The finger rests before it lifts.
  void Drag(engine::Vec2 from, engine::Vec2 to);
  /// Turns the mouse wheel, away from the player positive, with the cursor at `at` (as for `Drag`)
  /// or else in the middle of the screen, and lets the zoom settle.
  void Wheel(float notches, std::optional<engine::Vec2> at = {});
  void PressKey(engine::Key key, double seconds = 0);
  /// Into the field that has been tapped.
  void Type(std::string text);

  /// Pauses the game, moves the clock on, and resumes.
  void GoAway(double seconds);
  /// Draws this frame to a PNG file.
  void Shot(const std::filesystem::path& file) const;

  /// Whether the game has asked to end.
  bool WantsToQuit() const { return world->QuitStatus().has_value(); }
  /// From now on frames keep pace with real time, as they must for other processes to take part.
  void UseRealTime();

  /// Holds from the next start.
  engine::PixelSize windowSize = engine::Screen::kDefaultSize;

 protected:
  void Boot() override;
  void RunOneFrame() override;

 private:
  /// Runs at least the one frame in which pending input is seen.
  void RunAtLeastAFrame(double seconds);

  std::optional<app::FramePacer> pacer;
};

}  // namespace test
