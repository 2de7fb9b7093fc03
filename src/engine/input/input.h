#pragma once

#include <bitset>
#include <deque>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "engine/input/input_event.h"
#include "engine/input/virtual_controls.h"
#include "engine/scene/event.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

struct Touch {
  int id = kFirstTouch;
  TouchPhase phase = TouchPhase::Began;
  Vec2 position;
  /// How far it moved in this frame.
  Vec2 delta;

  bool IsLifted() const { return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled; }
};

/// Something typed into a field: text, or an editing key.
using Keystroke = std::variant<std::string, Key>;

/// What the player does in this frame. The device and tests feed the same queue, which is read
/// once at the start of a frame. An event that would undo something begun in that frame waits for
/// the next, so that even the shortest tap or key press is seen.
class Input {
 public:
  /// This run's input, which begins each frame of the world by itself.
  static Input& Get();

  void Push(InputEvent event) { queue.push_back(std::move(event)); }
  bool HasPendingEvents() const { return !queue.empty(); }
  void BeginFrame();

  /// Oldest first; a lifted touch stays for one last frame. A held mouse button is a touch.
  std::span<const Touch> Touches() const { return touches; }
  int TouchCount() const { return static_cast<int>(touches.size()); }
  const Touch* FindTouch(int id) const;

  /// The mouse's cursor, or where the first finger last was.
  Vec2 PointerPosition() const { return pointerPosition; }
  bool IsPointerHeld() const;
  bool WasPointerPressed() const;
  bool WasPointerReleased() const;
  /// Notches turned in this frame, positive away from the player.
  float Wheel() const { return wheel; }

  bool IsHeld(Key key) const { return held[Index(key)]; }
  bool WasPressed(Key key) const { return pressed[Index(key)]; }
  bool WasReleased(Key key) const { return released[Index(key)]; }

  /// While typing, keys go to `Keystrokes` and nowhere else.
  void SetTyping(bool on) { typing = on; }
  bool IsTyping() const { return typing; }
  std::span<const Keystroke> Keystrokes() const { return keystrokes; }

  VirtualControls& Virtual() { return virtualControls; }

 private:
  static size_t Index(Key key) { return static_cast<size_t>(key); }

  void ForgetLastFrame();
  Touch* MutableTouch(int id) { return const_cast<Touch*>(FindTouch(id)); }
  void MoveTouch(Touch& touch, Vec2 position, TouchPhase phase);

  /// Each returns false if the event must wait for the next frame.
  bool Apply(const PointerPressed& event);
  bool Apply(const PointerMoved& event);
  bool Apply(const PointerReleased& event);
  bool Apply(const WheelTurned& event);
  bool Apply(const KeyPressed& event);
  bool Apply(const KeyReleased& event);
  bool Apply(const TextTyped& event);
  bool Apply(const InputLost& event);

  std::deque<InputEvent> queue;
  std::vector<Touch> touches;
  Vec2 pointerPosition;
  float wheel = 0;
  std::bitset<kKeyCount> held;
  std::bitset<kKeyCount> pressed;
  std::bitset<kKeyCount> released;
  /// Keys that went down in a field. Their repeats stay hidden after the field has closed.
  std::bitset<kKeyCount> swallowed;
  bool typing = false;
  std::vector<Keystroke> keystrokes;
  VirtualControls virtualControls;
  Subscription eachFrame;
};

}  // namespace engine
