#include "platform/services/local/local_rewarded_ads.h"

#include "engine/core/log.h"

namespace platform {

namespace log = engine::log;

class LocalRewardedAds::Video : public RewardedAd, public std::enable_shared_from_this<Video> {
 public:
  Video(LocalRewardedAds& service, RewardedAdCallbacks callbacks)
      : service(service), callbacks(std::move(callbacks)) {}

  bool IsLoaded() const override { return state == State::Loaded; }

  void Show() override {
    if (state != State::Loaded) return;
    state = State::Shown;
    if (service.faults.adShow || !service.presentCard) {
      return Call(callbacks.failedToShow, "The video could not be shown.");
    }
    Call(callbacks.opening);
    service.presentCard([self = shared_from_this()](bool watchedToEnd) {
      if (watchedToEnd) {
        Call(self->callbacks.paid,
             AdPaidEvent{.micros = 0, .precision = "Estimated", .currencyCode = "USD"});
        Call(self->callbacks.earnedReward);
      }
      Call(self->callbacks.closed);
    });
  }

  std::string MediationAdapterClassName() const override { return "LocalCardAdapter"; }

  void FinishLoading() {
    if (service.faults.adLoad) {
      state = State::Failed;
      return Call(callbacks.failedToLoad, "No video to show.");
    }
    state = State::Loaded;
    Call(callbacks.loaded);
  }

 private:
  enum class State { Loading, Loaded, Failed, Shown };

  template <class F, class... Args>
  static void Call(const F& callback, const Args&... args) {
    if (callback) callback(args...);
  }

  LocalRewardedAds& service;
  RewardedAdCallbacks callbacks;
  State state = State::Loading;
};

LocalRewardedAds::LocalRewardedAds(const Faults& faults) : faults(faults) {}

void LocalRewardedAds::Initialize(std::function<void(const std::vector<AdAdapterStatus>&)> onDone) {
  if (onDone) onDone({{.name = "LocalCardAdapter", .ready = true}});
}

std::shared_ptr<RewardedAd> LocalRewardedAds::Load(const std::string& unitId, bool nonPersonalised,
                                                   RewardedAdCallbacks callbacks) {
  log::Info("A test video for {} is loading{}", unitId,
            nonPersonalised ? ", not personalised" : "");
  auto video = std::make_shared<Video>(*this, std::move(callbacks));
  loading.push_back(video);
  return video;
}

void LocalRewardedAds::Poll() {
  for (const std::weak_ptr<Video>& pending : std::exchange(loading, {})) {
    if (const auto video = pending.lock()) video->FinishLoading();
  }
}

}  // namespace platform
