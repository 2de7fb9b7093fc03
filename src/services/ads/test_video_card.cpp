/*
 * Shows a timed card in place of a video and reports whether it ran to its end. While
 * TestVideoCards is enabled, the local ad service holds its presenter, which instantiates a card,
 * activates it and calls Play. The countdown routine and Close both end in Finish, which destroys
 * the card and answers.
 */
#include "services/ads/test_video_card.h"

#include <cmath>

#include "engine/content/schema.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/graphics/text.h"
#include "platform/services/local/local_rewarded_ads.h"

namespace game {

using platform::LocalRewardedAds;

void TestVideoCard::Describe(Schema<TestVideoCard>& schema) {
  schema.Field("seconds", &TestVideoCard::seconds);
  schema.Required("progressBar", &TestVideoCard::progressBar);
  schema.Required("countdown", &TestVideoCard::countdown);
  schema.Action("Close", &TestVideoCard::Close);
}

void TestVideoCard::Play(std::function<void(bool watchedToEnd)> onDone) {
  done = std::move(onDone);
  StartRoutine(Run());
}

Routine TestVideoCard::Run() {
  float elapsed = 0;
  while (elapsed < seconds) {
    progressBar->SetValue(elapsed / seconds);
    // Rounded up, so a 3 second card reads 3, 2, 1: at 2.5 elapsed, 0.5 is left and shows as 1.
    countdown->SetText(std::to_string(static_cast<int>(std::ceil(seconds - elapsed))));
    co_await NextFrame();
    elapsed += Time::UnscaledDelta();
  }
  Finish(true);
}

void TestVideoCard::Close() { Finish(false); }

void TestVideoCard::Finish(bool watchedToEnd) {
  if (!done) return;
  // Emptying `done` first makes a second Finish return at once, so the caller is answered only
  // once.
  const auto onDone = std::exchange(done, {});
  Object().Destroy();
  onDone(watchedToEnd);
}

void TestVideoCards::Describe(Schema<TestVideoCards>& schema) {
  schema.Required("card", &TestVideoCards::card);
}

void TestVideoCards::OnEnable() {
  LocalRewardedAds::Get().presentCard = WhileAlive([this](std::function<void(bool)> onDone) {
    const Ref<TestVideoCard> shown = Instantiate(card, Object());
    shown->Object().SetActive(true);
    shown->Play(std::move(onDone));
  });
}

void TestVideoCards::OnDisable() { LocalRewardedAds::Get().presentCard = {}; }

}  // namespace game
