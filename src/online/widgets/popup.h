#pragma once

#include <functional>

#include "engine/animation/tween/handle.h"
#include "framework/engine_names.h"

namespace game {

/// The base of the online half's popups: they fade in with a punch, and fade out. A popup is
/// authored inactive and lives on while closed; an owner that wants it gone destroys it.
class Popup : public Component {
 public:
  using Callback = std::function<void()>;

  static constexpr float kFadeSeconds = 0.15f;

  static void Describe(Schema<Popup>& schema);

  void OnCreate() override;

  /// `onClose` runs once the popup has closed. One still waiting from an earlier opening runs
  /// first, so that nothing that it grants is lost.
  virtual void Open(Callback onClose);
  /// `callback` and then the opening's `onClose` run when the fade has ended. A popup that is
  /// closing or closed ignores it.
  virtual void Close(Callback callback);
  void Open() { Open(Callback{}); }
  void Close() { Close(Callback{}); }

  /// Runs a still waiting `onClose` now, while the popup stays as it is: what it grants must not
  /// wait for a close that a pause or quit may never let come.
  void SettlePending() { RunOnClose(); }

  bool IsOpen() const { return state == State::Open; }
  bool IsClosing() const { return state == State::Closing; }

 protected:
  Ref<FadeGroup> canvasGroup;

 private:
  enum class State { Closed, Open, Closing };

  void RunOnClose();
  void FinishClosing(const Callback& callback);

  Callback OnClose;
  State state = State::Closed;
  Tween fade;
};

}  // namespace game
