/*
 * Talks to the daily challenge's web API and turns its JSON replies into the state that screens
 * and races read. A request's URL is built from a template with the race id, race token and player
 * token held at that moment, so the race info has to arrive first, then the token, then the
 * ranking. A reply is parsed, checked and stored by its own handler, which raises `UIInfoEvent`
 * for the screens and lets the next request of the chain go out only when the reply was usable.
 * Ticks count the challenge down, reload it at the end and repeat a load that brought no
 * challenge. Prizes pass through three steps: find one, get the claim approved, then grant the
 * rewards.
 */
#include "accounts/challenge/leaderboard_controller.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/content/schema.h"
#include "engine/core/strings.h"
#include "engine/core/wall_clock.h"
#include "engine/input/input.h"
#include "framework/assets/icon_collection.h"
#include "framework/flow/game_controller.h"
#include "framework/player/player_controller.h"
#include "framework/save/game_state_controller.h"
#include "platform/codec/encoding.h"
#include "platform/storage/settings.h"
#include "racing/entry/race_controller.h"
#include "racing/entry/race_data.h"
#include "tycoon_ui/challenge/daily_challenge_energy.h"

namespace game {
namespace {

constexpr std::string_view kGlobal = GameState::GlobalData;
// Stands in for a saved race id when there is none, which tells a first run apart from a change of
// challenge.
constexpr std::string_view kNoRace = "noracefound";
/// The nick that the web API last took from this game.
constexpr std::string_view kNickOnServer = "Challenge-NickOnServer";
constexpr std::string_view kAddress = "challengeApi";
// `kReloadTicks` has to stay above this, or the repeated reload would meet a gate that is still
// closed.
constexpr float kGateSeconds = 60;
constexpr int kTries = 2;
constexpr size_t kShortestNick = 3, kLongestNick = 20;

/// Whole seconds, cut to what an int holds: a server may send any number.
int WholeSeconds(float seconds) {
  // Clamped as a double because a float cannot hold INT_MAX exactly, and casting a value beyond
  // the range of int is undefined. 12.9 gives 12.
  return static_cast<int>(std::clamp<double>(seconds, INT_MIN, INT_MAX));
}

constexpr std::int64_t kMillisecondsPerSecond = 1000;

std::int64_t DeviceMilliseconds() { return engine::WallClock::Get().UnixMilliseconds(); }

/// The moment at which so many seconds from now will have passed, cut as `WholeSeconds` is.
std::int64_t DeviceMillisecondsAfter(float seconds) {
  // The clamp also bounds the product to about 2.1e12, which fits 64 bits easily. 1.5 seconds adds
  // 1500.
  return DeviceMilliseconds() +
         std::llround(std::clamp<double>(seconds, INT_MIN, INT_MAX) * kMillisecondsPerSecond);
}

/// In code units of UTF-16.
size_t NickLength(std::string_view nick) { return platform::ToUtf16(nick).size() / 2; }

/// Replaces a word of a built URL's path, which `GetRealUri` left as it was.
std::string ReplaceSegment(const std::string& url, size_t pathStart, std::string_view word,
                           std::string_view value) {
  // Without a query `find` gives npos, which `min` turns into the URL's length, so the
  // `substr(question)` below yields an empty text instead of throwing.
  const size_t question = std::min(url.find('?', pathStart), url.size());
  std::vector<std::string> segments =
      engine::Split(std::string_view(url).substr(pathStart, question - pathStart), '/');
  // Only the first segment that equals the word is replaced, and the query is left alone. With
  // `pathStart` 0, "claim/rewardID?x=1" and the value "7" give "claim/7?x=1".
  for (std::string& segment : segments) {
    if (segment == word) {
      segment = platform::PercentEncode(value);
      break;
    }
  }
  return url.substr(0, pathStart) + engine::Join(segments, "/") + url.substr(question);
}

}  // namespace

// The texts are the names under which content and tools reach the members, so renaming a member
// must leave its text as it is.
void LeaderboardController::Describe(Schema<LeaderboardController>& schema) {
  schema.Field("getDailyRaceInfoAddress", &LeaderboardController::getDailyRaceInfoAddress);
  schema.Field("getRaceTokenAddress", &LeaderboardController::getRaceTokenAddress);
  schema.Field("getRaceRankingAddress", &LeaderboardController::getRaceRankingAddress);
  schema.Field("getLeaderboardAddress", &LeaderboardController::getLeaderboardAddress);
  schema.Field("postRaceStartAddress", &LeaderboardController::postRaceStartAddress);
  schema.Field("postRaceEndAddress", &LeaderboardController::postRaceEndAddress);
  schema.Field("checkClaimablePrizesAddress", &LeaderboardController::checkClaimablePrizesAddress);
  schema.Field("claimPrizeAddress", &LeaderboardController::claimPrizeAddress);
  schema.Field("updatePlayerAddress", &LeaderboardController::updatePlayerAddress);
  schema.Field("raceCollection", &LeaderboardController::raceCollection);
  schema.Required("rewardIcons", &LeaderboardController::rewardIcons);
  schema.Required("allMapCollections", &LeaderboardController::allMapCollections);
  schema.Required("allRewardCollections", &LeaderboardController::allRewardCollections);
  schema.Required("myEnergy", &LeaderboardController::myEnergy);
  schema.Readout("online", &LeaderboardController::online);
  schema.Readout("challengeTimer", &LeaderboardController::challengeTimer);
  schema.Readout("prizesReadyToClaim", &LeaderboardController::prizesReadyToClaim);
  // -1 is shown both while no ranking is held and when the reply says that the player has not
  // raced yet.
  schema.Readout("ranking", [](const LeaderboardController& self) {
    return self.currentRaceRanking ? self.currentRaceRanking->ranking : -1;
  });
  schema.Action("LoadOnlineStatus", &LeaderboardController::LoadOnlineStatus);
  schema.Action("StartCurrentDailyRace", &LeaderboardController::StartCurrentDailyRace);
}

void LeaderboardController::OnCreate() {
  if (!BecomeInstance(*this, instance)) return;
  // Requests dereference this optional without a check, so it has to be filled before the first of
  // them.
  myApiCaller.emplace(*this, kGateSeconds, kTries);
}

void LeaderboardController::OnEnable() {
  ListenWhileEnabled(GameController::OnTickEvent, &LeaderboardController::OnTick);
  ListenWhileEnabled(GameController::OnLevelLoaded, &LeaderboardController::OnLevelLoaded);
}

void LeaderboardController::OnUpdate() {
  // A letter typed into a field (a nick, a friend's id) goes to that field alone, so it never
  // reads as a press here.
  if (!initialized) return;
  if (engine::Input::Get().WasPressed(engine::Key::A)) LoadOnlineStatus();
}

void LeaderboardController::Initialize() {
  apiEndpoint = platform::Settings::Get().Address(kAddress);
  // The templates are appended directly, so the base must end in a slash. An empty address stays
  // empty.
  if (!apiEndpoint.empty() && !apiEndpoint.ends_with('/')) apiEndpoint += '/';
  myEnergy->LoadEnergy();
  // A first load that fails is repeated as the one at the countdown's end is.
  ticksSinceReload = 0;
  LoadOnlineStatus();
  // Set last, so the key in `OnUpdate` does nothing until the address and the energy are loaded.
  initialized = true;
}

// The chains.

void LeaderboardController::LoadOnlineStatus() { LoadOnlineStatus(false); }

// Each request starts in the callback of the one before it, since its URL may need what that reply
// stored. A reply that is not applied ends the chain there. `online` is set only after all three
// succeed, and a later chain that fails does not clear it.
void LeaderboardController::LoadOnlineStatus(bool forceFirst) {
  log::Info("Loading Online Status");
  GetDailyRaceInfoFromServer(WhileAlive([this] {
                               log::Info("DailyRaceInfo fetched");
                               GetRaceTokenFromServer(WhileAlive([this] {
                                 log::Info("RaceToken fetched");
                                 GetCurrentRankingFromServer(WhileAlive([this] {
                                   log::Info("Player is online!");
                                   // Asked beside the chain rather than within it: whether a prize
                                   // exists has no bearing on being online.
                                   GetClaimablePrize();
                                   online = true;
                                   SendNickIfTheServerLacksIt();
                                 }));
                               }));
                             }),
                             forceFirst);
}

// Refreshes the ranking, then the board, then the token, and passes `force` to all three. It needs
// an earlier `LoadOnlineStatus` chain to have finished, because `online` is set nowhere else.
void LeaderboardController::LoadDailyChallengeInfo(bool force) {
  if (!online) {
    log::Info("Player is not online");
    return;
  }
  log::Info("Player is online, loading leaderboards");
  GetCurrentRankingFromServer(
      WhileAlive([this, force] {
        GetCurrentLeaderBoardFromServer(
            WhileAlive([this, force] {
              // `leaderBoardReceived` is raised twice on this path: by `OnLeaderboardRetrieved`
              // with the rows, and here without a payload once the token is in too. Listeners must
              // accept both forms of the package.
              GetRaceTokenFromServer(
                  WhileAlive([] { SafeUIInfoEvent(stateInfo::leaderBoardReceived); }), force);
            }),
            force);
      }),
      force);
}

// Requests.

std::string LeaderboardController::GetRealUri(std::string_view uri, std::string_view raceID) const {
  // An id passed in wins over the current race's. With neither, the segment becomes empty.
  const std::string_view id =
      !raceID.empty() ? raceID
                      : (currentOnlineRaceInfo ? std::string_view(currentOnlineRaceInfo->id) : "");
  const std::string_view token = currentRaceToken ? std::string_view(currentRaceToken->token) : "";
  const std::string url = apiEndpoint + std::string(uri);

  // Only the template's own path is touched, each word once and as one whole segment.
  const size_t pathStart = apiEndpoint.size();
  const size_t question = std::min(url.find('?', pathStart), url.size());
  std::vector<std::string> segments =
      engine::Split(std::string_view(url).substr(pathStart, question - pathStart), '/');
  // Whole segments are compared, so a longer word that merely contains "raceID" stays. With the id
  // 42, "race/raceID/board" becomes "race/42/board". Encoding the value keeps it from splitting
  // into more segments.
  for (std::string& segment : segments) {
    if (segment == "raceID") segment = platform::PercentEncode(id);
    if (segment == "racetoken") segment = platform::PercentEncode(token);
  }
  std::vector<std::string> pairs =
      question < url.size() ? engine::Split(std::string_view(url).substr(question + 1), '&')
                            : std::vector<std::string>();
  for (std::string& pair : pairs) {
    // Whatever value the template gives the token is replaced by the player's GUID, and other
    // pairs pass through unchanged. A template with this pair needs `PlayerController::instance`
    // to be set.
    if (pair.starts_with("token=")) {
      pair = "token=" + platform::PercentEncode(PlayerController::instance->GetGUID());
    }
  }
  return apiEndpoint + engine::Join(segments, "/") + (pairs.empty() ? "" : "?") +
         engine::Join(pairs, "&");
}

// The URL is built now, with the ids held at the time of the call, and not when the reply arrives.
// `apply` stores the reply before `next` runs, so `next` can rely on the new state.
void LeaderboardController::Fetch(std::string_view uri,
                                  bool (LeaderboardController::*apply)(const std::string&),
                                  Callback next, bool force) {
  myApiCaller->Get(GetRealUri(uri), WhileAlive([this, apply, next](const std::string& body) {
                     if ((this->*apply)(body) && next) next();
                   }),
                   {}, force);
}

void LeaderboardController::GetDailyRaceInfoFromServer(Callback callback, bool force) {
  Fetch(getDailyRaceInfoAddress, &LeaderboardController::OnRaceDataRetrieved, callback, force);
}

void LeaderboardController::GetRaceTokenFromServer(Callback callback, bool force) {
  Fetch(getRaceTokenAddress, &LeaderboardController::OnRaceTokenRetrieved, callback, force);
}

void LeaderboardController::GetCurrentRankingFromServer(Callback callback, bool force) {
  Fetch(getRaceRankingAddress, &LeaderboardController::OnRankingReceived, callback, force);
}

void LeaderboardController::GetCurrentLeaderBoardFromServer(Callback callback, bool force) {
  Fetch(getLeaderboardAddress, &LeaderboardController::OnLeaderboardRetrieved, callback, force);
}

void LeaderboardController::GetClaimablePrize(Callback callback, bool) {
  Fetch(checkClaimablePrizesAddress, &LeaderboardController::OnClaimablePrizeReceived, callback,
        false);
}

// `GetRealUri` does not know the word "rewardID" and leaves it in the path, so it is filled in
// afterwards. The callback waits for `OnPrizeReadyForClaiming`, which returns false for a refusal
// as well as for an unreadable reply.
void LeaderboardController::GetPermissionToClaim(int prizeID, Callback callback, bool) {
  const std::string url = ReplaceSegment(GetRealUri(claimPrizeAddress), apiEndpoint.size(),
                                         "rewardID", fmt::format("{}", prizeID));
  myApiCaller->Get(url, WhileAlive([this, callback](const std::string& body) {
                     if (OnPrizeReadyForClaiming(body) && callback) callback();
                   }),
                   {}, false);
}

void LeaderboardController::SendRaceStartTimeToServer(Callback, bool force) {
  // The token may be missing, or present but empty when the reply had no "token" text. Either way
  // the URL would carry an empty segment, so nothing is posted.
  if (!currentRaceToken || currentRaceToken->token.empty()) {
    log::Warning("No race token is held, so the race start is not posted");
    return;
  }
  myApiCaller->Post(GetRealUri(postRaceStartAddress), OnRaceStartTimeSent, force);
}

// Posts the time with four decimals: 83.5 goes out as "83.5000". Like the start, it needs the race
// token to be held.
void LeaderboardController::SendRaceEndTimeToServer(float time, Callback, bool force) {
  if (!currentRaceToken || currentRaceToken->token.empty()) {
    log::Warning("No race token is held, so the race end is not posted");
    return;
  }
  // fmt writes a "." in every language.
  const std::string url = ReplaceSegment(GetRealUri(postRaceEndAddress), apiEndpoint.size(),
                                         "racetimeseconds", fmt::format("{:.4f}", time));
  myApiCaller->Post(url, OnRaceEndTimeSent, force);
}

void LeaderboardController::OnRaceStartTimeSent() {
  log::Info("Posted race start time succesfully");
}

void LeaderboardController::OnRaceEndTimeSent() { log::Info("Posted race end time succesfully"); }

void LeaderboardController::OnPlayerUpdated() { OnLeaderboardDataUpdatedEvent.Raise(); }

bool LeaderboardController::IsAcceptableNick(std::string_view nick) {
  // A character outside the Basic Multilingual Plane takes two code units. Two such emoji count as
  // 4 and pass, while eleven count as 22 and are turned down.
  const size_t length = NickLength(nick);
  return length >= kShortestNick && length <= kLongestNick;
}

void LeaderboardController::UpdatePlayerNick(const std::string& nick) {
  log::Info("Updating player nick: {}", nick);
  if (!IsAcceptableNick(nick)) return;
  // Stored before sending, so the nick holds even if the request fails. The saved `kNickOnServer`
  // then still differs, and the next completed online chain sends it again.
  PlayerController::instance->GetPlayer().SetNick(nick);
  SendNick(nick);
}

void LeaderboardController::OfferNick(const std::string& name) {
  if (!instance || !PlayerController::instance) return;
  const std::string kept = PlayerController::instance->GetPlayer().GetNick();
  // The kept nick is raised so that listeners can show which name the challenge goes on using.
  if (!IsAcceptableNick(name)) return OnNickKept.Raise(kept);
  if (kept == name) return;
  instance->UpdatePlayerNick(name);
}

void LeaderboardController::SendNickIfTheServerLacksIt() {
  const std::string nick = PlayerController::instance->GetPlayer().GetNick();
  // Runs at the end of each completed online chain. Once the saved copy equals the player's nick,
  // no request is made.
  if (!IsAcceptableNick(nick) || SaveStore().GetData(kNickOnServer, kGlobal) == nick) return;
  SendNick(nick);
}

void LeaderboardController::SendNick(const std::string& nick) {
  const std::string url =
      ReplaceSegment(GetRealUri(updatePlayerAddress), apiEndpoint.size(), "nick", nick);
  // The lambda holds its own copy of the nick, so what is saved is the one this request carried.
  // If the player renames meanwhile, the saved value differs and the newer nick is still sent.
  myApiCaller->Get(url, {}, WhileAlive([nick] {
                     SaveStore().SetData(kNickOnServer, nick, kGlobal);
                     OnPlayerUpdated();
                   }),
                   false);
}

Ref<RaceDataCollection> LeaderboardController::GetChallengeTracks() const {
  // `std::ssize` is signed, so the index is compared as a signed number and an index equal to the
  // size is refused too.
  if (raceCollection < 0 || raceCollection >= std::ssize(allMapCollections)) return nullptr;
  return allMapCollections[raceCollection];
}

// Replies. Each returns whether it applied the reply; one that it did not ends its chain.

bool LeaderboardController::OnRaceDataRetrieved(const std::string& json) {
  const std::optional<RaceInfoLeaderboard> reply = ReadRaceInfo(json);
  const Ref<RaceDataCollection> collection = GetChallengeTracks();
  const std::vector<Ref<RaceData>>* tracks = collection ? &collection->tracks : nullptr;
  // Everything is checked before anything is stored, so a bad reply leaves the previous challenge
  // in place and the repeat counter running. The index counts from 1: with two tracks, 1 and 2
  // pass, 0 and 3 do not. The order matters, since each test guards the dereference after it.
  if (!reply || reply->id.empty() || !tracks || reply->index < 1 ||
      reply->index > std::ssize(*tracks)) {
    log::Warning("The daily challenge's reply cannot be used");
    return false;
  }
  // Yesterday's rank is not today's.
  if (currentOnlineRaceInfo && currentOnlineRaceInfo->id != reply->id) currentRaceRanking.reset();
  currentOnlineRaceInfo = *reply;
  currentMap = (*tracks)[reply->index - 1];
  challengeTimer = WholeSeconds(reply->timeLeft);
  // Kept beside `challengeTimer`, which only moves with ticks, so that `CatchUpWithTheClock` can
  // correct it.
  challengeEnd = DeviceMillisecondsAfter(reply->timeLeft);
  // A challenge has arrived, so the repeated reloads stop.
  ticksSinceReload.reset();
  RefillEnergyOnDailyChange(reply->id);
  SafeUIInfoEvent(stateInfo::infoReceived, currentMap);
  return true;
}

// Resets the energy once per new race id. The same id changes nothing, and a device with no saved
// id only records this one. The id is saved, so restarting the game during the same challenge
// gives no second refill.
void LeaderboardController::RefillEnergyOnDailyChange(const std::string& onlineId) {
  const std::string last = SaveStore().GetData(DataType::LastRaceID, kGlobal, kNoRace);
  if (last == onlineId) return;
  if (last == kNoRace) {
    log::Info("no past raceid on device");
  } else {
    log::Info("energy refilled because daily has changed");
    myEnergy->ResetEnergy();
  }
  SaveStore().SetData(DataType::LastRaceID, onlineId, kGlobal);
}

bool LeaderboardController::OnRaceTokenRetrieved(const std::string& json) {
  std::optional<RaceToken> reply = ReadRaceToken(json);
  if (!reply) {
    log::Warning("The race token's reply cannot be used");
    return false;
  }
  // An object without a "token" text is still applied, as an empty token; the two race posts check
  // for that.
  currentRaceToken = std::move(reply);
  SafeUIInfoEvent(stateInfo::raceTokenReceived);
  return true;
}

bool LeaderboardController::OnRankingReceived(const std::string& json) {
  const std::optional<RaceRanking> reply = ReadRaceRanking(json);
  if (!reply) {
    log::Warning("The ranking's reply cannot be used");
    return false;
  }
  // Replaced as a whole. A reply without "ranking" reads as 0, not as the -1 that means no time
  // yet.
  currentRaceRanking = reply;
  if (reply->ranking == -1) log::Info("Has not raced yet");
  SafeUIInfoEvent(stateInfo::rankingReceived, *currentRaceRanking);
  return true;
}

bool LeaderboardController::OnLeaderboardRetrieved(const std::string& json) {
  std::optional<LeaderBoardData> reply = ReadLeaderBoard(json);
  if (!reply) {
    log::Warning("The board's reply cannot be used");
    return false;
  }
  // The new board replaces the old one entirely, so a reply without entries empties it.
  currentLeaderboardData = std::move(*reply);
  SafeUIInfoEvent(stateInfo::leaderBoardReceived, currentLeaderboardData.leaderBoardEntries);
  return true;
}

bool LeaderboardController::OnClaimablePrizeReceived(const std::string& json) {
  const std::optional<ClaimablePrize> reply = ReadClaimablePrize(json);
  if (!reply) {
    log::Warning("The prize's reply cannot be used");
    return false;
  }
  // The position kept here later selects the reward tier, so this reply must precede the claim's.
  // The method returns true even when there is nothing to claim: the reply was understood, and the
  // callback may run.
  prizeToGiveNextOpen = *reply;
  if (!reply->IsPrize()) {
    log::Info("Nothing to claim");
    return true;
  }
  prizesReadyToClaim = true;
  prizeIdReadyToClaim = reply->id;
  return true;
}

bool LeaderboardController::OnPrizeReadyForClaiming(const std::string& json) {
  const std::optional<ClaimStatus> reply = ReadClaimStatus(json);
  if (!reply) {
    log::Warning("The claim's reply cannot be used");
    return false;
  }
  log::Info("prizestatus{}", reply->status);
  // A refusal forgets the prize, and returning false keeps the caller's callback from running.
  if (reply->status == -1) {
    prizeToGiveNextOpen = {};
    prizesReadyToClaim = false;
    prizeIdReadyToClaim = -1;
    return false;
  }
  const std::vector<LeaderboardRewardWrapper>* rewards =
      GetCurrentRankRewardCollection(prizeToGiveNextOpen.position);
  // Copied out of the tier, so granting no longer depends on the stored position. A position
  // outside every tier leaves an empty list.
  rewardsToGiveOnNextOpen = rewards ? *rewards : std::vector<LeaderboardRewardWrapper>();
  return true;
}

// Ticks and levels.

void LeaderboardController::OnTick() {
  // A reply that could not be used closes the gate as well, so the repeat passes it.
  if (ticksSinceReload && ++*ticksSinceReload >= kReloadTicks) {
    *ticksSinceReload = 0;
    // Reached on the 61st tick without a usable challenge. The load is forced, and the counter is
    // already back at 0 so that another failure is repeated after the same wait.
    LoadOnlineStatus(true);
  }
  // Must come before the countdown's test, so that a challenge that ended while ticks were stopped
  // is noticed on this very tick.
  CatchUpWithTheClock();
  // A timer of 2 drops to 1 and returns; the next tick finds 1 and goes on to the reload.
  if (challengeTimer > 1) {
    --challengeTimer;
    return;
  }
  LoadOnlineStatus();
  // A large placeholder keeps the next ticks from reloading again while the reply is awaited.
  challengeTimer = kUnknownTime;
  // If the old end stayed, `CatchUpWithTheClock` would pull the placeholder straight down to 0 or
  // 1 and every tick would reload.
  challengeEnd.reset();
  ticksSinceReload = 0;
}

void LeaderboardController::CatchUpWithTheClock() {
  if (!challengeEnd) return;
  // One second more than the clock's whole seconds, since this tick takes one off.
  const std::int64_t secondsLeft =
      (*challengeEnd - DeviceMilliseconds()) / kMillisecondsPerSecond + 1;
  // The clock can only shorten the countdown. With 10400 ms left, 10 + 1 = 11, and this tick makes
  // it 10. Five seconds past the end gives -4, raised to 0, which leads `OnTick` to the reload.
  if (secondsLeft < challengeTimer)
    challengeTimer = static_cast<int>(std::max<std::int64_t>(secondsLeft, 0));
}

void LeaderboardController::OnLevelLoaded() {
  // Raises the ranking again for the screens of the new level, which may not have been listening
  // when the reply came. Without a ranking the package is empty.
  if (currentRaceRanking) {
    SafeUIInfoEvent(stateInfo::rankingReceived, *currentRaceRanking);
  } else {
    SafeUIInfoEvent(stateInfo::rankingReceived);
  }
}

void LeaderboardController::SafeUIInfoEvent(stateInfo info, const Package& package) {
  if (UIInfoEvent.HasSubscribers()) UIInfoEvent.Raise(info, package);
}

// The race and its prizes.

void LeaderboardController::StartCurrentDailyRace() {
  // The map is tested first, so no energy is spent when there is no race to start.
  if (!currentMap || !myEnergy->ReduceEnergy()) return;
  RaceController::instance->StartRace(currentMap, std::nullopt, true);
}

const std::vector<LeaderboardRewardWrapper>* LeaderboardController::GetCurrentRankRewardCollection(
    int rank) const {
  log::Info("Rank: {}", rank);
  for (const Ref<LeaderboardRewardCollection>& tier : allRewardCollections) {
    // Smaller ranks are better: a tier with `MaxRanking` 4 and `MinRanking` 10 takes ranks 4 to
    // 10. The last test lets a tier whose `MinRanking` is below its `MaxRanking`, such as 0 and 1,
    // still take its best rank.
    if ((tier->MaxRanking() <= rank && rank <= tier->MinRanking()) || rank == tier->MaxRanking()) {
      log::Info("Tier: {}", tier->CollectionName);
      // Points into the tier's own list, so the caller must copy what it wants to keep longer than
      // the tier.
      return &tier->MyRewards();
    }
  }
  return nullptr;
}

// Uses the same test and order as `GetCurrentRankRewardCollection`; change both together, or the
// tier shown and the rewards granted may differ.
RaceRankRange LeaderboardController::GetCurrentTier(int rank) const {
  for (const Ref<LeaderboardRewardCollection>& tier : allRewardCollections) {
    if ((tier->MaxRanking() <= rank && rank <= tier->MinRanking()) || rank == tier->MaxRanking()) {
      return tier->rankRange;
    }
  }
  return {};
}

void LeaderboardController::ClaimRewards() {
  // Both are needed: a prize that was found, and the rewards that an approved claim filled in.
  if (prizesReadyToClaim && !rewardsToGiveOnNextOpen.empty()) {
    for (const LeaderboardRewardWrapper& reward : rewardsToGiveOnNextOpen) reward.Claim();
  }
  prizeToGiveNextOpen = {};
  // Clearing this flag is what stops a second call from granting again, because the reward list
  // itself stays filled for `UseRewardsToGive`.
  prizesReadyToClaim = false;
  prizeIdReadyToClaim = -1;
}

// Hands the list over and leaves it empty, so a second call gets nothing. Call it after
// `ClaimRewards`, which grants only what is still in the list.
std::vector<LeaderboardRewardWrapper> LeaderboardController::UseRewardsToGive() {
  return std::exchange(rewardsToGiveOnNextOpen, {});
}

}  // namespace game
