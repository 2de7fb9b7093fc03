/*
 * Plays a local countdown card in place of a service's video. `WatchAd` stores the actions and
 * spawns the card, the card reports to its network whether it ran out or was closed, and
 * `OnUpdate` runs the matching action.
 */
#include "services/ads/ad_network.h"

#include "engine/content/schema.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/graphics/text.h"

namespace game {

void LocalVideoNetwork::Describe(Schema<LocalVideoNetwork>& schema) {
  schema.Required("card", &LocalVideoNetwork::card);
  schema.Field("available", &LocalVideoNetwork::available);
}

void LocalVideoNetwork::Initialize() {
  title = "Local video";
  log::Info("Initializing {}", title);
  initialized = true;
}

bool LocalVideoNetwork::AdIsReady(AdType /*type*/) {
  // One card at a time: a second would overwrite the actions the first still owes.
  const bool ready = available && !shownCard;
  log::Info("Is ad ready: {}", ready ? "True" : "False");
  return ready;
}

void LocalVideoNetwork::WatchAd(AdType type, Action finished, Action failed) {
  log::Info("Watching ad");
  isRewardedAdWatched = false;
  adFailed = false;
  _finishAction = std::move(finished);
  _failedAction = std::move(failed);
  adTypeCurrent = type;
  shownCard = Instantiate(card, Object());
  // The card reports through this link. Without it the card would still count down and vanish, but
  // neither action would run.
  shownCard->GetComponent<LocalVideoCard>()->network = *this;
}

// The outcome is handed over in a frame of its own, as a real network's callbacks would be.
void LocalVideoNetwork::OnUpdate() {
  if (isRewardedAdWatched) {
    isRewardedAdWatched = false;
    // The action is emptied before it runs, so it can safely store a new one by starting another
    // video.
    if (_finishAction) std::exchange(_finishAction, {})();
  } else if (adFailed) {
    adFailed = false;
    if (_failedAction) std::exchange(_failedAction, {})();
  }
}

void LocalVideoCard::Describe(Schema<LocalVideoCard>& schema) {
  schema.Field("seconds", &LocalVideoCard::seconds);
  schema.Required("countdown", &LocalVideoCard::countdown);
  schema.Required("progress", &LocalVideoCard::progress);
  schema.Action("Close", &LocalVideoCard::Close);
}

void LocalVideoCard::OnStart() { StartRoutine(Play()); }

Routine LocalVideoCard::Play() {
  // Unscaled time keeps the countdown going when the game's time is slowed or stopped. With 5
  // seconds in all and 4.2 left, the text shows 5 and the bar 0.16. A length of zero or less skips
  // the loop and counts as watched.
  for (float left = seconds; left > 0; left -= Time::UnscaledDelta()) {
    countdown->SetText(ToText(static_cast<int>(std::ceil(left))));
    progress->SetValueWithoutNotify(1 - left / seconds);
    co_await NextFrame();
  }
  // Set before reporting, so that a late `Close` cannot report a second outcome.
  over = true;
  log::Info("Rewarded video watched");
  if (network) network->VideoWatched();
  Object().Destroy();
}

void LocalVideoCard::Close() {
  if (over) return;
  over = true;
  log::Info("The video was closed early");
  if (network) network->VideoClosed();
  Object().Destroy();
}

}  // namespace game
