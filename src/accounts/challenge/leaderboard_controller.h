#pragma once

#include <variant>

#include "accounts/challenge/api_caller.h"
#include "accounts/challenge/leaderboard_data.h"
#include "framework/controller.h"

namespace game {

class DailyChallengeEnergy;
class IconCollection;
class RaceData;
class RaceDataCollection;

/// The client of the daily challenge's web API: the race of the day and the time left, the
/// player's rank and the day's board, the race token, the prizes of finished challenges and the
/// nick. The screens learn what arrived through `UIInfoEvent`.
class LeaderboardController : public Controller {
 public:
  enum class stateInfo {
    infoReceived,
    raceTokenReceived,
    rewardsClaimed,
    leaderBoardReceived,
    rankingReceived,
    challengeTimeLeftReceived,
    raceEnded,
    localInfoReceived,
    claimablePrizeReceived,
    prizeClaimed,
  };
  /// Nothing, today's track, the board's rows, or the player's ranking.
  using Package =
      std::variant<std::monostate, Ref<RaceData>, std::vector<LeaderboardItemNew>, RaceRanking>;
  using Callback = std::function<void()>;

  static void Describe(Schema<LeaderboardController>& schema);

  void OnCreate() override;
  void OnEnable() override;
  void OnUpdate() override;
  void Initialize() override;
  bool IsInitialized() const { return initialized; }

  void LoadOnlineStatus();
  void LoadDailyChallengeInfo(bool force);
  bool IsOnline() const { return online; }
  const std::optional<RaceRanking>& CurrentRaceRanking() const { return currentRaceRanking; }
  Ref<IconCollection> GetRewardIcons() const { return rewardIcons; }
  /// The races that the day's challenge is drawn from, by their place; none when unset.
  Ref<RaceDataCollection> GetChallengeTracks() const;

  void GetDailyRaceInfoFromServer(Callback callback = {}, bool force = false);
  void GetRaceTokenFromServer(Callback callback = {}, bool force = false);
  void GetCurrentRankingFromServer(Callback callback = {}, bool force = false);
  void GetCurrentLeaderBoardFromServer(Callback callback = {}, bool force = false);
  void GetClaimablePrize(Callback callback = {}, bool force = false);
  /// `callback` runs only for an approved claim.
  void GetPermissionToClaim(int prizeID, Callback callback = {}, bool force = false);
  /// A challenge race's start and the local player's finish time, in seconds.
  void SendRaceStartTimeToServer(Callback callback = {}, bool force = false);
  void SendRaceEndTimeToServer(float time, Callback callback = {}, bool force = false);

  /// With a known race and a unit of energy spent, starts it as a challenge race.
  void StartCurrentDailyRace();

  /// The tier that the rank falls in, first in list order; none or (0, 0) for none.
  const std::vector<LeaderboardRewardWrapper>* GetCurrentRankRewardCollection(int rank) const;
  RaceRankRange GetCurrentTier(int rank) const;

  /// Grants the approved rewards once, and forgets the prize.
  void ClaimRewards();
  std::vector<LeaderboardRewardWrapper> UseRewardsToGive();

  /// Of 3 to 20 characters; kept at once, and then sent.
  void UpdatePlayerNick(const std::string& nick);
  /// Whether the standings take the nick: 3 to 20 characters, as the server counts them.
  static bool IsAcceptableNick(std::string_view nick);
  /// The name typed in the online profile: the challenge's nick too, where the standings take it.
  static void OfferNick(const std::string& name);
  /// An online name too short or too long for the challenge, which keeps its nick, given here.
  static inline Event<std::string> OnNickKept;

  /// A request's URL, from its template: the path's words replaced by the values, each as one
  /// segment, and the player's token in the query.
  std::string GetRealUri(std::string_view uri, std::string_view raceID = {}) const;

  static void SafeUIInfoEvent(stateInfo info, const Package& package = {});

  static inline Ref<LeaderboardController> instance;
  using OnLeaderboardDataUpdated = Event<>;
  using UIInfoDelegate = Event<stateInfo, const Package&>;
  static inline OnLeaderboardDataUpdated OnLeaderboardDataUpdatedEvent;
  static inline UIInfoDelegate UIInfoEvent;

  std::optional<RaceInfoLeaderboard> currentOnlineRaceInfo;
  std::optional<RaceRanking> currentRaceRanking;
  std::optional<RaceToken> currentRaceToken;
  ClaimablePrize prizeToGiveNextOpen;
  LeaderBoardData currentLeaderboardData;
  Ref<RaceData> currentMap;
  std::vector<LeaderboardRewardWrapper> rewardsToGiveOnNextOpen;
  std::vector<Ref<LeaderboardRewardCollection>> allRewardCollections;
  Ref<DailyChallengeEnergy> myEnergy;
  /// Seconds until the current challenge ends.
  int challengeTimer = kUnknownTime;
  bool prizesReadyToClaim = false;
  int prizeIdReadyToClaim = -1;

 private:
  static constexpr int kUnknownTime = 99999;
  /// Longer than the gate, so that a repeated reload is never dropped there.
  static constexpr int kReloadTicks = 61;

  /// The first request of the chain may pass a closed gate.
  void LoadOnlineStatus(bool forceFirst);
  /// A GET whose reply is applied by `apply`; `next` follows only a reply that was applied.
  void Fetch(std::string_view uri, bool (LeaderboardController::*apply)(const std::string&),
             Callback next, bool force);

  bool OnRaceDataRetrieved(const std::string& json);
  bool OnRaceTokenRetrieved(const std::string& json);
  bool OnRankingReceived(const std::string& json);
  bool OnLeaderboardRetrieved(const std::string& json);
  bool OnClaimablePrizeReceived(const std::string& json);
  bool OnPrizeReadyForClaiming(const std::string& json);
  static void OnRaceStartTimeSent();
  static void OnRaceEndTimeSent();
  static void OnPlayerUpdated();
  /// The standings name a player the server has not heard from by a nick of its own: the nick
  /// that the game shows goes to it once, when the game is first online with it.
  void SendNickIfTheServerLacksIt();
  void SendNick(const std::string& nick);
  void RefillEnergyOnDailyChange(const std::string& onlineId);
  void OnTick();
  /// Ticks stop while the game is paused or away, but the day goes on: by the device's clock the
  /// countdown is never longer than what is left of the challenge.
  void CatchUpWithTheClock();
  void OnLevelLoaded();

  std::string apiEndpoint;
  std::string getDailyRaceInfoAddress;
  std::string getRaceTokenAddress;
  std::string getRaceRankingAddress;
  std::string getLeaderboardAddress;
  std::string postRaceStartAddress;
  std::string postRaceEndAddress;
  std::string checkClaimablePrizesAddress;
  std::string claimPrizeAddress;
  std::string updatePlayerAddress;
  int raceCollection = 0;
  bool online = false;
  std::optional<ApiCaller> myApiCaller;
  Ref<IconCollection> rewardIcons;
  std::vector<Ref<RaceDataCollection>> allMapCollections;
  /// Counts the ticks since the reload at the countdown's end, until a challenge arrives.
  std::optional<int> ticksSinceReload;
  /// When the current challenge ends, in Unix milliseconds of the device's clock.
  std::optional<std::int64_t> challengeEnd;
};

}  // namespace game
