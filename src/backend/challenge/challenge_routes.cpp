/*
 * Answers the daily challenge's web requests by finding the route in a table, checking version and
 * token, and passing the remaining path segments to a handler. Players are known to the store by
 * the hash of their token. A race goes through getRaceToken, setRaceStart and setRaceEnd in that
 * order, and OwnRace ties the last two to the player and the current day. Prizes of past days are
 * worked out when a player asks for them. Times are whole numbers in the store and seconds on the
 * wire.
 */
#include "backend/challenge/challenge_routes.h"

#include <charconv>
#include <cmath>

#include <fmt/format.h>

#include "backend/http/http_server.h"
#include "platform/codec/encoding.h"
#include "platform/crypto/crypto.h"

namespace backend {
namespace {

using engine::Json;

constexpr std::string_view kApiVersion = "3";
constexpr int kBoardRows = 50;
// Times are stored as whole ten-thousandths of a second, so 83.4567 seconds becomes 834567 and
// equal times compare exactly.
constexpr double kTimeUnits = 10'000;
/// Longer than any race; beyond it a time is not one.
constexpr double kLongestRace = 3600;
constexpr size_t kShortestNick = 3, kLongestNick = 20;

[[noreturn]] void Refuse(HttpRefusal::Status status, const char* why) {
  throw HttpRefusal(status, why);
}

/// The player's token is never kept, only its hash.
std::string PlayerKey(std::string_view token) {
  return platform::ToHex(platform::Sha256(engine::AsBytes(token)));
}

// Takes the first six hex digits of the player's hash, as in "Player 3fa9c1". That is 13
// characters, within the limits that UpdateUser sets.
std::string DefaultNick(std::string_view player) {
  return fmt::format("Player {}", player.substr(0, 6));
}

std::optional<std::int64_t> Number(std::string_view text) {
  std::int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The parse stops at the first character that does not fit, so the end must be reached as well:
  // "12x" is refused, as are empty text and a number too large for 64 bits.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

/// A time in seconds, written with a "." whatever the sender's language. One too short to be kept
/// above 0 is none.
std::optional<std::int64_t> RaceTime(std::string_view text) {
  double seconds = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
  // The parser accepts "inf" and "nan", and a NaN would pass both range comparisons, hence the
  // check for a finite value.
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(seconds) ||
      seconds <= 0 || seconds > kLongestRace) {
    return std::nullopt;
  }
  const std::int64_t units = std::llround(seconds * kTimeUnits);
  // A time such as 0.00004 is above 0 but rounds to 0 units.
  if (units <= 0) return std::nullopt;
  return units;
}

double Seconds(std::int64_t time) { return static_cast<double>(time) / kTimeUnits; }

/// In code units of UTF-16, as the game counts them.
size_t Utf16Length(std::string_view text) { return platform::ToUtf16(text).size() / 2; }

}  // namespace

// A track count below 1 is raised to 1, since DailyChallenge divides by it.
ChallengeRoutes::ChallengeRoutes(const std::filesystem::path& databaseFile,
                                 const engine::WallClock& clock, int trackCount)
    : store(databaseFile), clock(clock), trackCount(std::max(trackCount, 1)) {}

// Year first and padded with zeros, the ids sort as text in date order: "daily-20250602" comes
// before "daily-20250610". ChallengeStore::SettleBefore depends on this.
std::string ChallengeRoutes::ChallengeIdOn(engine::DateTime utc) {
  return fmt::format("daily-{:04}{:02}{:02}", utc.Year(), utc.Month(), utc.Day());
}

std::string ChallengeRoutes::Answer(const WebRequest& request) {
  using Self = ChallengeRoutes;
  // Each entry holds the name, whether it must be a POST, the number of segments after the name,
  // and the handler.
  static constexpr Route kRoutes[] = {
      {"getChallengeId", false, 1, &Self::DailyChallenge},
      {"getRaceToken", false, 1, &Self::RaceToken},
      {"getRanking", false, 1, &Self::Ranking},
      {"getLeaderboard", false, 1, &Self::Leaderboard},
      {"setRaceStart", true, 1, &Self::RaceStart},
      {"setRaceEnd", true, 2, &Self::RaceEnd},
      {"checkClaimablePrizes", false, 0, &Self::ClaimablePrize},
      {"claimPrize", false, 1, &Self::ClaimPrize},
      {"updateUser", false, 1, &Self::UpdateUser},
  };
  const Segments& segments = request.segments;
  if (segments.size() < 2 || segments[0] != "api") Refuse(HttpRefusal::NotFound, "no such route");
  const auto route = std::ranges::find(kRoutes, segments[1], &Route::name);
  // The exact count lets handlers index their arguments unchecked. setRaceEnd, with 2 arguments,
  // needs four segments: "api", the name, the race token and the time.
  if (route == std::end(kRoutes) || route->isPost != request.isPost ||
      segments.size() != 2 + route->arguments) {
    Refuse(HttpRefusal::NotFound, "no such route");
  }
  const auto version = request.query.find("apiv");
  if (version == request.query.end() || version->second != kApiVersion)
    Refuse(HttpRefusal::BadRequest, "unknown version");
  const auto token = request.query.find("token");
  if (token == request.query.end() || token->second.empty())
    Refuse(HttpRefusal::Unauthorized, "wrong token");

  const std::string player = PlayerKey(token->second);
  // Done before any handler runs, because SetNick updates an existing row and the board joins on
  // it. A player met before keeps the nick they have.
  store.MeetPlayer(player, DefaultNick(player));
  return (this->*route->answer)(player, Segments(segments.begin() + 2, segments.end())).Dump();
}

// An unknown token and another player's token get the same refusal. The day is checked at each
// call, so a race started before midnight UTC cannot be ended after it.
ChallengeStore::Race ChallengeRoutes::OwnRace(const std::string& player, const std::string& token) {
  std::optional<ChallengeStore::Race> race = store.RaceOf(token);
  if (!race || race->player != player) Refuse(HttpRefusal::Unauthorized, "wrong race token");
  if (race->challenge != Today()) Refuse(HttpRefusal::Conflict, "the challenge is over");
  return std::move(*race);
}

Json ChallengeRoutes::DailyChallenge(const std::string&, const Segments& arguments) {
  if (arguments[0] != "daily") Refuse(HttpRefusal::NotFound, "no such challenge");
  // The clock is read once, so that the id, the index and the time left all belong to the same day
  // even around midnight.
  const engine::DateTime now = clock.UtcNow();
  const std::int64_t day =
      (now.Date() - engine::DateTime::UnixEpoch()).Ticks() / engine::TimeSpan::kTicksPerDay;
  const double secondsLeft = (now.Date() + engine::TimeSpan::FromDays(1) - now).TotalSeconds();
  // The index runs from 1 to the track count and advances daily. 2 June 2025 is day 20241 since
  // the epoch; with two tracks the remainder is 1 and the index 2.
  return Json::Object({{"id", ChallengeIdOn(now)},
                       {"index", static_cast<std::int64_t>(day % trackCount) + 1},
                       {"timeLeft", secondsLeft}});
}

Json ChallengeRoutes::RaceToken(const std::string& player, const Segments& arguments) {
  if (arguments[0] != Today()) Refuse(HttpRefusal::Conflict, "the challenge is over");
  return Json::Object({{"token", store.RaceToken(player, arguments[0])}});
}

Json ChallengeRoutes::Ranking(const std::string& player, const Segments& arguments) {
  const std::optional<std::int64_t> rank = store.RankOf(player, arguments[0]);
  const std::optional<std::int64_t> best = store.BestOf(player, arguments[0]);
  // A player without a time in this challenge gets rank -1 and score 0.
  return Json::Object({{"ranking", rank.value_or(-1)}, {"score", best ? Seconds(*best) : 0.0}});
}

Json ChallengeRoutes::Leaderboard(const std::string&, const Segments& arguments) {
  Json entries = Json::Array();
  std::int64_t place = 0, lastTime = -1, lastRank = 0;
  for (const ChallengeStore::Row& row : store.Board(arguments[0], kBoardRows)) {
    ++place;
    // Equal times share a rank and the next one skips: times 10, 10, 12 rank 1, 1, 3, in agreement
    // with RankOf. The initial -1 matches no stored time, as those are above 0.
    if (row.time != lastTime) lastRank = place;
    lastTime = row.time;
    entries.Push(Json::Object(
        {{"player", Json::Object({{"nick", row.nick}, {"position", fmt::format("{}", lastRank)}})},
         {"score", Seconds(row.time)},
         {"race_key", ""}}));
  }
  return Json::Object({{"leaderBoardEntries", std::move(entries)}});
}

Json ChallengeRoutes::RaceStart(const std::string& player, const Segments& arguments) {
  // Called for its refusals alone; the returned race is not needed.
  OwnRace(player, arguments[0]);
  store.StartRace(arguments[0]);
  return Json::Object({{"status", 1}});
}

Json ChallengeRoutes::RaceEnd(const std::string& player, const Segments& arguments) {
  const ChallengeStore::Race race = OwnRace(player, arguments[0]);
  if (!race.started) Refuse(HttpRefusal::Conflict, "the race has not started");
  const std::optional<std::int64_t> time = RaceTime(arguments[1]);
  if (!time) Refuse(HttpRefusal::BadRequest, "not a race time");
  // The race stays started, so the same token may send further times that day, and the store keeps
  // the best.
  store.EndRace(arguments[0], *time);
  return Json::Object({{"status", 1}});
}

Json ChallengeRoutes::ClaimablePrize(const std::string& player, const Segments&) {
  // Prizes come into being only here, so settling must precede the lookup. Today's challenge is
  // left out, as its ranks can still change.
  store.SettleBefore(Today());
  const std::optional<ChallengeStore::Prize> prize = store.UnclaimedPrizeOf(player);
  if (!prize) return Json::Object({{"position", -1}, {"id", -1}, {"race_key", ""}});
  return Json::Object({{"position", prize->position}, {"id", prize->id}, {"race_key", ""}});
}

Json ChallengeRoutes::ClaimPrize(const std::string& player, const Segments& arguments) {
  const std::optional<std::int64_t> id = Number(arguments[0]);
  // Text that is not a number, a prize of another player and one already claimed all give -1.
  return Json::Object({{"status", id && store.Claim(*id, player) ? 1 : -1}});
}

Json ChallengeRoutes::UpdateUser(const std::string& player, const Segments& arguments) {
  const std::string& nick = arguments[0];
  // A character outside the basic plane, such as most emoji, counts as two.
  const size_t length = Utf16Length(nick);
  if (length < kShortestNick || length > kLongestNick) {
    Refuse(HttpRefusal::BadRequest, "a nick has 3 to 20 characters");
  }
  store.SetNick(player, nick);
  return Json::Object({{"status", 1}});
}

}  // namespace backend
