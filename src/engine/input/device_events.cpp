/*
 * Drains SDL's event queue and splits it in two: the player's actions go into the queue of
 * `Input`, and the window's events are returned to the caller. `Poll` offers each event to the
 * mouse, keyboard, finger and window translators, which pass over types that are not theirs.
 * Between polls only `fingers` is remembered; its indices are the touch ids that `Input` sees.
 */
#include "engine/input/device_events.h"

#include <SDL.h>

#include "engine/input/input.h"

namespace engine {
namespace {

// Needs the enumerators of `Key` to run in the same unbroken order as SDL's codes: C lies 2 after
// `SDLK_a`, so it becomes `Key::A` + 2.
Key KeyAfter(Key first, int offset) { return static_cast<Key>(static_cast<int>(first) + offset); }

std::optional<Key> ToKey(SDL_Keycode code) {
  if (code >= SDLK_a && code <= SDLK_z) return KeyAfter(Key::A, code - SDLK_a);
  if (code >= SDLK_0 && code <= SDLK_9) return KeyAfter(Key::Digit0, code - SDLK_0);
  if (code >= SDLK_F1 && code <= SDLK_F12) return KeyAfter(Key::F1, code - SDLK_F1);
  // Left and right variants share one `Key`, and Android's Back button acts as Escape.
  static constexpr std::pair<SDL_Keycode, Key> kNamedKeys[] = {
      {SDLK_LEFT, Key::Left},           {SDLK_RIGHT, Key::Right},    {SDLK_UP, Key::Up},
      {SDLK_DOWN, Key::Down},           {SDLK_SPACE, Key::Space},    {SDLK_TAB, Key::Tab},
      {SDLK_RETURN, Key::Enter},        {SDLK_KP_ENTER, Key::Enter}, {SDLK_DELETE, Key::Delete},
      {SDLK_BACKSPACE, Key::Backspace}, {SDLK_HOME, Key::Home},      {SDLK_END, Key::End},
      {SDLK_LSHIFT, Key::Shift},        {SDLK_RSHIFT, Key::Shift},   {SDLK_LCTRL, Key::Control},
      {SDLK_RCTRL, Key::Control},       {SDLK_ESCAPE, Key::Escape},  {SDLK_AC_BACK, Key::Escape}};
  for (const auto& [namedCode, key] : kNamedKeys) {
    if (namedCode == code) return key;
  }
  return std::nullopt;
}

std::optional<WindowEvent> ToWindowEvent(const SDL_Event& event) {
  if (event.type == SDL_QUIT) return WindowEvent::QuitRequested;
  if (event.type != SDL_WINDOWEVENT) return std::nullopt;
  switch (event.window.event) {
    // SDL sends this for every change of size, and `SDL_WINDOWEVENT_RESIZED` in addition for some,
    // so handling both would report those twice.
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      return WindowEvent::Resized;
    case SDL_WINDOWEVENT_MINIMIZED:
      return WindowEvent::Minimised;
    // A minimised window may come back maximised, so either event counts as its return.
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_RESTORED:
      return WindowEvent::Restored;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      return WindowEvent::FocusGained;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      return WindowEvent::FocusLost;
    default:
      return std::nullopt;
  }
}

void TranslateKeyboard(const SDL_Event& event, Input& input) {
  // Pushed whether or not a field is being edited; `Input` drops the text when it is not typing.
  if (event.type == SDL_TEXTINPUT) input.Push(TextTyped{event.text.text});
  if (event.type != SDL_KEYDOWN && event.type != SDL_KEYUP) return;
  const std::optional<Key> key = ToKey(event.key.keysym.sym);
  if (!key) return;
  // SDL repeats key-down while a key is held. The repeats are passed on: `Input` takes them as
  // further keystrokes while typing and ignores them otherwise.
  input.Push(event.type == SDL_KEYDOWN ? InputEvent(KeyPressed{*key}) : KeyReleased{*key});
}

bool IsFingerEvent(const SDL_Event& event) {
  return event.type == SDL_FINGERDOWN || event.type == SDL_FINGERMOTION ||
         event.type == SDL_FINGERUP;
}

/// A keyboard on the screen shows only while a field is being edited.
void FollowTyping(const Input& input) {
  if (!SDL_HasScreenKeyboardSupport()) return;
  // Text input is switched only when the two states differ, so a field opened during a frame takes
  // effect at the next poll.
  if (input.IsTyping() == static_cast<bool>(SDL_IsTextInputActive())) return;
  input.IsTyping() ? SDL_StartTextInput() : SDL_StopTextInput();
}

}  // namespace

std::vector<WindowEvent> DeviceEvents::Poll(Input& input) {
  FollowTyping(input);
  std::vector<WindowEvent> windowEvents;
  for (SDL_Event event; SDL_PollEvent(&event);) {
    TranslateMouse(event, input);
    TranslateKeyboard(event, input);
    if (IsFingerEvent(event)) TranslateFinger(event.tfinger, input);
    if (const std::optional<WindowEvent> windowEvent = ToWindowEvent(event)) {
      windowEvents.push_back(*windowEvent);
      // Releases made while another window has the focus may never arrive, which would leave keys
      // held. Queued in its place, this takes effect after the input that came before it.
      if (*windowEvent == WindowEvent::FocusLost) input.Push(InputLost{});
    }
  }
  return windowEvents;
}

// The system echoes the first finger as a mouse, which must not count twice.
void DeviceEvents::TranslateMouse(const SDL_Event& event, Input& input) const {
  if (event.type == SDL_MOUSEWHEEL) {
    input.Push(WheelTurned{event.wheel.preciseY});
  } else if (event.type == SDL_MOUSEMOTION && event.motion.which != SDL_TOUCH_MOUSEID) {
    input.Push(PointerMoved{toLogical({event.motion.x, event.motion.y})});
  } else if (event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP) {
    // Only the left button acts as a touch.
    if (event.button.button != SDL_BUTTON_LEFT || event.button.which == SDL_TOUCH_MOUSEID) return;
    const Vec2 position = toLogical({event.button.x, event.button.y});
    input.Push(event.type == SDL_MOUSEBUTTONDOWN ? InputEvent(PointerPressed{position})
                                                 : PointerReleased{position});
  }
}

void DeviceEvents::TranslateFinger(const SDL_TouchFingerEvent& event, Input& input) {
  SDL_Window* window = SDL_GetWindowFromID(event.windowID);
  if (!window) return;
  glm::ivec2 windowSize;
  SDL_GetWindowSize(window, &windowSize.x, &windowSize.y);
  // SDL gives a finger's place as fractions of the window: (0.5, 0.25) in 800 by 600 is (400,
  // 150), which `toLogical` then maps.
  const Vec2 position = toLogical(Vec2(event.x, event.y) * Vec2(windowSize));
  if (event.type == SDL_FINGERDOWN) {
    input.Push(PointerPressed{position, AdmitFinger(event.fingerId)});
    return;
  }
  const auto slot = std::ranges::find(fingers, std::optional(event.fingerId));
  // A finger without a slot was never admitted or has already been lifted.
  if (slot == fingers.end()) return;
  const int id = static_cast<int>(slot - fingers.begin());
  if (event.type == SDL_FINGERMOTION) {
    input.Push(PointerMoved{position, id});
  } else {
    input.Push(PointerReleased{position, id});
    // The slot is emptied, not erased, so that later fingers keep their ids. If finger 0 lifts
    // while 1 is down, 1 stays 1 and the next finger takes 0.
    slot->reset();
  }
}

int DeviceEvents::AdmitFinger(std::int64_t finger) {
  // Looks for the first empty slot, and adds one at the end when all are taken. `emplace` returns
  // a new iterator, as growth makes the old one invalid.
  auto slot = std::ranges::find(fingers, std::optional<std::int64_t>());
  if (slot == fingers.end()) slot = fingers.emplace(slot);
  *slot = finger;
  return static_cast<int>(slot - fingers.begin());
}

}  // namespace engine
