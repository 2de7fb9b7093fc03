/*
 * Moves a popup between closed, open and closing, with a fade on either side. The state changes as
 * soon as a call is accepted, while deactivation and the callbacks wait for the closing fade to
 * end.
 */
#include "online/widgets/popup.h"

#include "engine/animation/tween.h"
#include "engine/content/schema.h"
#include "engine/ui/fade_group.h"
#include "engine/ui/ui_tweens.h"

namespace game {
namespace {

constexpr Vec3 kOpenPunch{-0.1f, -0.1f, -0.1f};
constexpr float kPunchSeconds = 0.3f;

}  // namespace

void Popup::Describe(Schema<Popup>& schema) {
  schema.Action("Open", [](Popup& popup) { popup.Open(); });
  schema.Action("Close", [](Popup& popup) { popup.Close(); });
  schema.Readout("isOpen", &Popup::IsOpen);
}

void Popup::OnCreate() {
  canvasGroup = Object().GetOrAddComponent<FadeGroup>();
  canvasGroup->alpha = 0;
}

void Popup::Open(Callback onClose) {
  // A closing fade left running would end in FinishClosing and shut the popup that is being
  // opened.
  fade.Kill();
  RunOnClose();
  OnClose = std::move(onClose);
  state = State::Open;
  Object().SetActive(true);
  canvasGroup->alpha = 0;
  fade = tween::FadeAll(canvasGroup, 1, kFadeSeconds);
  tween::CompleteAll(&Object());
  tween::PunchScale(&Object(), kOpenPunch, kPunchSeconds, 10, 1);
}

void Popup::Close(Callback callback) {
  if (state != State::Open) return;
  state = State::Closing;
  const Ref<Popup> self = this;
  fade = tween::FadeAll(canvasGroup, 0, kFadeSeconds).OnComplete([self, callback] {
    if (self) self->FinishClosing(callback);
  });
}

void Popup::FinishClosing(const Callback& callback) {
  state = State::Closed;
  Object().SetActive(false);
  if (callback) callback();
  RunOnClose();
}

void Popup::RunOnClose() {
  // Emptied before the call, so a callback that opens or settles this popup again cannot run
  // twice.
  if (Callback pending = std::exchange(OnClose, {})) pending();
}

}  // namespace game
