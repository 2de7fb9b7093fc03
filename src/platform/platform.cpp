/*
 * Puts together the device facts, the storage and the local services of one run, and ties them to
 * the frame loop. At the input phase the web replies, analytics starts, ads and links are polled;
 * at the end of the frame the preferences get their turn. In lockstep, web requests are also
 * settled at both points, and GUIDs come from a seeded generator. The static `Get()` functions all
 * lead to the one provided `Platform`, so none can be used before it exists.
 */
#include "platform/platform.h"

#include "engine/scene/per_run.h"
#include "engine/scene/phase.h"

namespace platform {
namespace {

using engine::OnPhase;
using engine::Phase;

DataFolder::Access AccessFor(const DeviceInfo& device) {
  return device.isBatchMode ? DataFolder::Access::ReadOnly : DataFolder::Access::Exclusive;
}

}  // namespace

// Members are built in the order of their declaration, and that order matters: `device` decides
// the access to `folder`, which the log, the settings and several services then use. The
// subscriptions come last, when all that the frame methods touch exists, and are the first to go.
Platform::Platform(const Options& options, const engine::WallClock& clock, const Faults& faults)
    : device(options.device),
      folder(options.dataFolder, AccessFor(device), faults),
      logFile(folder),
      settings(Settings::Load(folder)),
      preferences(folder),
      http(clock, faults),
      remoteSettings(settings, faults),
      analytics(folder, clock, faults),
      notifications(faults),
      review(faults),
      haptics(faults),
      keyStorage(folder, faults),
      links(options.hasDesktop, faults),
      ads(faults),
      store(faults),
      frameBegins(OnPhase(Phase::Input).Subscribe([this] { BeginFrame(); })),
      frameEnds(OnPhase(Phase::EndOfFrame).Subscribe([this] { EndFrame(); })) {
  device.bundleIdentifier = settings.Key("bundleIdentifier", device.bundleIdentifier);
  http.TrustCertificates(settings.Address("trustedCertificates"));
  // The presence of a seed turns lockstep on, so 0 is a seed like any other. The start time is
  // mixed in, so a run repeats its GUIDs only with the same seed and the same starting time.
  if (options.lockstepSeed) lockstepRandom.emplace(*options.lockstepSeed ^ clock.UtcNow().Ticks());
}

Guid Platform::NewGuid() {
  // Each GUID takes sixteen draws, so one more call shifts all the later ones.
  return IsLockstep() ? Guid::DrawnFrom(*lockstepRandom) : Guid::Secure();
}

void Platform::BeginFrame() {
  // A test may have sent something between two frames.
  if (IsLockstep()) http.Settle();
  http.Poll();
  analytics.Poll();
  ads.Poll();
  links.Poll();
}

void Platform::EndFrame() {
  // Sends what this frame has asked for, so that the `Poll` of the next frame can deliver the
  // replies.
  if (IsLockstep()) http.Settle();
  preferences.EndFrame();
}

Platform& Platform::Get() { return engine::Service<Platform>(); }
DeviceInfo& DeviceInfo::Get() { return Platform::Get().device; }
DataFolder& DataFolder::Get() { return Platform::Get().folder; }
Settings& Settings::Get() { return Platform::Get().settings; }
Preferences& Preferences::Get() { return Platform::Get().preferences; }
HttpClient& HttpClient::Get() { return Platform::Get().http; }
RemoteSettings& RemoteSettings::Get() { return Platform::Get().remoteSettings; }
AnalyticsService& AnalyticsService::Get() { return Platform::Get().analytics; }
NotificationService& NotificationService::Get() { return Platform::Get().notifications; }
ReviewService& ReviewService::Get() { return Platform::Get().review; }
Haptics& Haptics::Get() { return Platform::Get().haptics; }
KeyStorage& KeyStorage::Get() { return Platform::Get().keyStorage; }
LinkOpener& LinkOpener::Get() { return Platform::Get().links; }
RewardedAdService& RewardedAdService::Get() { return Platform::Get().ads; }
// The same object as the service above, under its concrete type.
LocalRewardedAds& LocalRewardedAds::Get() { return Platform::Get().ads; }
StoreService& StoreService::Get() { return Platform::Get().store; }
LocalStore& LocalStore::Get() { return Platform::Get().store; }
Guid Guid::New() { return Platform::Get().NewGuid(); }

}  // namespace platform
