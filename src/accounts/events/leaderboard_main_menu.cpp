/*
 * Shows the current event's board in two views, the top rows and the rows around the player, and
 * the player's place as a badge. Fetch stores the place in the profile, then ShowLeaderboard works
 * out the range and either draws from the view's cache or asks for rows. Replies reach OnRows,
 * which handles the cache of the view they were asked for and draws only if that view is still
 * shown. The badge follows the profile's leaderboardPosition and needs no call from the popup.
 */
#include "accounts/events/leaderboard_main_menu.h"

#include "accounts/events/race_event_definition.h"
#include "accounts/events/race_event_manager.h"
#include "accounts/profile/player_profile.h"
#include "engine/animation/tween.h"
#include "engine/content/schema.h"
#include "engine/ui/graphics/text.h"
#include "framework/util/arena_utils.h"
#include "net/link/server_api.h"

namespace game {
namespace {

constexpr int kTopRows = 10;
constexpr double kToggleGap = 0.5;

}  // namespace

void LeaderboardMainMenu::Describe(Schema<LeaderboardMainMenu>& schema) {
  schema.Extends<Popup>();
  schema.Required("leaderboard", &LeaderboardMainMenu::leaderboard);
  schema.Field("cacheTime", &LeaderboardMainMenu::cacheTime);
  schema.Field("windowSize", &LeaderboardMainMenu::windowSize);
  schema.Field("topToggleIcon", &LeaderboardMainMenu::topToggleIcon);
  schema.Required("titleText", &LeaderboardMainMenu::titleText);
  schema.Required("timerText", &LeaderboardMainMenu::timerText);
  schema.Readout("showingTop", &LeaderboardMainMenu::showingTop);
  schema.Action("Fetch", &LeaderboardMainMenu::Fetch);
  schema.Action("ToggleTop", &LeaderboardMainMenu::ToggleTop);
  schema.Action("ClosePopup", &LeaderboardMainMenu::ClosePopup);
}

void LeaderboardMainMenu::OnEnable() {
  UpdateEventInfo();
  StartRoutine(CenterOnPlayerAtEndOfFrame());
}

Routine LeaderboardMainMenu::CenterOnPlayerAtEndOfFrame() {
  // Centring measures the rows on screen, so it waits until the frame's end.
  co_await EndOfFrame();
  leaderboard->CenterOnPlayer();
}

void LeaderboardMainMenu::UpdateEventInfo() {
  const RaceEvent& event = RaceEventManager::currentEvent();
  titleText->SetText(event.definition->title);
  timerText->SetText(fmt::format("\uE004 {}", ArenaUtils::DurationToStringShort(
                                                  RaceEventManager::currentEventTimeRemaining())));
}

void LeaderboardMainMenu::ConnectionStatusChanged(net::NetworkConnectionStatus status) {
  if (status == net::NetworkConnectionStatus::Connected) Fetch();
}

void LeaderboardMainMenu::Fetch() {
  const std::string playerId = PlayerProfile::local().PlayerId;
  log::Info("Fetch leaderboard pos for player: {}", PlayerProfile::LoggedId(playerId));
  if (!net::ServerAPI::Instance) return;
  net::ServerAPI::Instance->FetchLeaderboardPosition(
      RaceEventManager::currentEvent().id(), playerId, true, WhileAlive([this](const Json& reply) {
        log::Info("LB pos response {}", reply.Dump());
        if (!reply["Position"].IsNumber()) return;
        // The place must be stored before ShowLeaderboard, which builds the player's window around
        // it.
        PlayerProfile::local().leaderboardPosition = reply["Position"].AsInt();
        log::Info("Player leaderboard position: {}", PlayerProfile::local().leaderboardPosition);
        ShowLeaderboard(false);
      }));
}

void LeaderboardMainMenu::ShowLeaderboard(bool top) {
  showingTop = top;
  if (topToggleIcon) topToggleIcon->SetLocalScale({1, top ? -1 : 1, 1});
  const CachedLeaderboard& cache = Cache(top);
  leaderboard->Clear();
  // The check for a time below 0 matters early in a run: at time 5 the initial -1 would look only
  // 6 old, within a cacheTime of 20.
  if (cache.lastUpdateTime < 0 || Time::Now() - cache.lastUpdateTime > cacheTime) {
    const int place = PlayerProfile::local().leaderboardPosition;
    // Place 100 with a window of 40 asks for 80 to 120.
    const int start = top ? 0 : place - windowSize / 2;
    const int end = top ? kTopRows - 1 : place + windowSize / 2;
    Leaderboard::Fetch(RaceEventManager::currentEvent().id(), start, end, true,
                       WhileAlive([this, top, start, end](auto rows) {
                         // The start is raised to 0 just as Leaderboard::Fetch does, so that
                         // OnRows compares with the range really asked for.
                         OnRows(top, std::max(0, start), end, std::move(rows));
                       }));
    return;
  }
  if (Object().IsActiveInHierarchy()) {
    StartRoutine(CreateBoardDelayed(top));
  } else {
    leaderboard->CreateLeaderboard(cache.items);
  }
}

Routine LeaderboardMainMenu::CreateBoardDelayed(bool top) {
  co_await NextFrame();
  // The view may have been switched during the wait.
  if (showingTop == top) leaderboard->CreateLeaderboard(Cache(top).items);
}

void LeaderboardMainMenu::OnRows(bool top, int start, int end,
                                 std::optional<std::vector<LeaderboardItem>> rows) {
  std::vector<LeaderboardItem> board = rows.value_or(std::vector<LeaderboardItem>{});
  log::Info("Leaderboard response: {} rows", board.size());
  if (!board.empty()) {
    Cache(top) = {.lastUpdateTime = Time::Now(), .items = board};
    const std::string me = PlayerProfile::local().PublicKey();
    const bool hasMe = std::ranges::find(board, me, &LeaderboardItem::playerKey) != board.end();
    // Fewer rows than asked for are taken as the end of the board, so an absent player can follow
    // the last one. The range 80 to 120 is 41 rows; if 30 come, the player gets position 80 + 30 =
    // 110, shown as #111.
    if (std::ssize(board) < end - start + 1 && !hasMe) AppendPlayerScore(board, start);
  } else {
    AppendPlayerScore(board, 0);
  }
  // A reply for the view that is no longer shown only fills its cache.
  if (top != showingTop) return;
  // An earlier reply for the same view may have drawn its rows meanwhile, and new ones would be
  // added to them.
  leaderboard->Clear();
  leaderboard->CreateLeaderboard(board);
}

void LeaderboardMainMenu::AppendPlayerScore(std::vector<LeaderboardItem>& board, int startPos) {
  const PlayerProfile& profile = PlayerProfile::local();
  board.push_back({.position = startPos + static_cast<int>(board.size()),
                   .playerKey = profile.PublicKey(),
                   .name = profile.Name,
                   .score = 0});
}

void LeaderboardMainMenu::ToggleTop() {
  // The starting -1 lets the first press through. After a toggle at 10, a press at 10.3 is ignored
  // and one at 10.5 counts.
  if (lastToggleTime >= 0 && Time::Now() - lastToggleTime < kToggleGap) return;
  lastToggleTime = Time::Now();
  ShowLeaderboard(!showingTop);
}

void LeaderboardMainMenu::ClosePopup() {
  leaderboard->Clear();
  Close();
}

void LeaderboardButton::Describe(Schema<LeaderboardButton>& schema) {
  schema.Required("positionText", &LeaderboardButton::positionText);
}

// The label is touched only when the place changes; the initial -1000 makes the first real place
// count as a change. A negative place clears the text without the bounce, and 0 reads #1.
void LeaderboardButton::OnUpdate() {
  const int place = PlayerProfile::local().leaderboardPosition;
  if (place == playerPosition) return;
  playerPosition = place;
  if (place < 0) return positionText->SetText("");
  positionText->SetText(fmt::format("#{}", place + 1));
  tween::PunchScale(&positionText->Object(), Vec3{0.1f}, 0.3f, 10, 1);
}

}  // namespace game
