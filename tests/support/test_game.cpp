/*
 * Turns gestures into input events for the running game and runs the frames in which it reacts to
 * them. Points from a test count down from the top edge and FromScreenshot turns them round, while
 * a target gives its own tap point. A press and its release are kept at least a frame apart.
 */
#include "support/test_game.h"

#include "engine/input/input.h"
#include "engine/render/graphics.h"

namespace test {
namespace {

using engine::Input;
using engine::Time;
using engine::Vec2;

constexpr int kDragFrames = 18;
constexpr double kRestSeconds = 0.2;
/// One to see the input end, and one for what that set off.
constexpr int kFramesAfterInput = 2;

Vec2 FromScreenshot(Vec2 point) {
  const Vec2 size = engine::Screen::Get().Size();
  // Clamping moves a point that lies outside, so a difference means off the screen; the edges
  // themselves pass.
  if (glm::clamp(point, Vec2(0), size) != point) {
    throw PlaytestError(fmt::format("{} {} is off the screen", point.x, point.y));
  }
  // On a screen 720 high, y 100 becomes 620.
  return {point.x, size.y - point.y};
}

}  // namespace

void TestGame::Boot() {
  TestDevice::Boot();
  // After the platform is up and before the game starts, so its first frame already has this size.
  engine::Screen::Get().Resize(windowSize);
  app::StartGame(launch);
  RunFrames();
}

void TestGame::RunOneFrame() { world->RunFrame(pacer ? pacer->WaitForNextFrame() : Time::kFrame); }

void TestGame::UseRealTime() {
  // The launch setting counts from the next start, the pacer from the next frame.
  launch.isLockstep = false;
  pacer.emplace();
}

void TestGame::RunAtLeastAFrame(double seconds) { RunFor(std::max(seconds, Time::kFrame)); }

void TestGame::Expect(const Target& target) const {
  if (!target.IsPresent()) throw PlaytestError(target.DescribeAbsence());
}

void TestGame::ExpectAbsent(const Target& target) const {
  if (target.IsPresent()) throw PlaytestError(target.ToText() + " is there");
}

void TestGame::WaitFor(const Target& target, double limitSeconds) {
  const double deadline = Time::RealNow() + limitSeconds;
  while (!target.IsPresent()) {
    if (Time::RealNow() >= deadline) {
      throw PlaytestError(fmt::format("after {} s, {}", limitSeconds, target.DescribeAbsence()));
    }
    RunFrames();
  }
}

void TestGame::Hold(const Target& target, double seconds) {
  // Taken once, so the finger lifts where it came down even if the target moves.
  const Vec2 point = target.TapPoint();
  Input::Get().Push(engine::PointerPressed{point});
  RunAtLeastAFrame(seconds);
  Input::Get().Push(engine::PointerReleased{point});
  RunFrames(kFramesAfterInput);
}

void TestGame::Drag(Vec2 from, Vec2 to) {
  from = FromScreenshot(from);
  to = FromScreenshot(to);
  Input::Get().Push(engine::PointerPressed{from});
  for (int frame = 1; frame <= kDragFrames; ++frame) {
    RunFrames();
    // Frame 9 of 18 is halfway, and the last one lands exactly on `to`.
    Input::Get().Push(engine::PointerMoved{engine::Lerp(from, to, 1.0f * frame / kDragFrames)});
  }
  RunFor(kRestSeconds);
  Input::Get().Push(engine::PointerReleased{to});
  RunFrames(kFramesAfterInput);
}

void TestGame::Wheel(float notches, std::optional<Vec2> at) {
  Input::Get().Push(
      engine::PointerMoved{at ? FromScreenshot(*at) : engine::Screen::Get().Size() / 2.0f});
  RunFrames(kFramesAfterInput);
  Input::Get().Push(engine::WheelTurned{notches});
  // The camera eases into a turn of the wheel.
  constexpr double kSettling = 2;
  RunFor(kSettling);
}

void TestGame::PressKey(engine::Key key, double seconds) {
  Input::Get().Push(engine::KeyPressed{key});
  RunAtLeastAFrame(seconds);
  Input::Get().Push(engine::KeyReleased{key});
  RunFrames(kFramesAfterInput);
}

void TestGame::Type(std::string text) {
  if (!Input::Get().IsTyping()) throw PlaytestError("no field is open for typing");
  Input::Get().Push(engine::TextTyped{std::move(text)});
  RunFrames(kFramesAfterInput);
}

void TestGame::GoAway(double seconds) {
  world->SetPaused(true);
  // Moved while paused, so the absence is one jump of the clock with no frames in it.
  clock.Advance(engine::TimeSpan::FromSeconds(seconds));
  world->SetPaused(false);
  RunFrames();
}

void TestGame::Shot(const std::filesystem::path& file) const {
  engine::Graphics::Get().Capture().SavePng(file);
}

}  // namespace test
