/*
 * Fetches a range of an event's board and draws board rows in a scrolling list. Fetch only hands
 * the parsed rows to its callback and touches no component, so its caller passes them on to
 * CreateLeaderboard. That method adds rows without removing old ones, so Clear has to come first.
 * The row whose key matches the local player's is remembered in playerElement, which
 * CenterOnPlayer scrolls to.
 */
#include "accounts/events/leaderboard.h"

#include "accounts/profile/player_profile.h"
#include "accounts/profile/player_public_data.h"
#include "engine/content/schema.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/ui_rect.h"
#include "framework/util/saved_json.h"
#include "net/link/server_api.h"
#include "online/game_info.h"
#include "online/items/item_asset.h"

namespace game {
namespace {

constexpr std::string_view kDefaultName = "You";

void SetRowText(SceneObject& row, std::string_view path, std::string_view text) {
  if (const Ref<SceneObject> found = row.Find(path)) {
    if (const Ref<Text> label = found->GetComponent<Text>()) label->SetText(text);
  }
}

// An unreadable row is logged and left out while the others stay, so ten rows with one bad row
// among them give nine.
std::vector<LeaderboardItem> ReadRows(const Json& rows) {
  std::vector<LeaderboardItem> board;
  for (const Json& row : rows.AsArray()) {
    try {
      LeaderboardItem item;
      saved_json::ReadFields(row, item, saved_json::BadField::Fails);
      if (item.name.empty()) item.name = kDefaultName;
      board.push_back(std::move(item));
    } catch (const engine::JsonError& error) {
      log::Error("A leaderboard row could not be read: {}", error.what());
    }
  }
  return board;
}

}  // namespace

void Leaderboard::Describe(Schema<Leaderboard>& schema) {
  schema.Required("leaderboardRoot", &Leaderboard::leaderboardRoot);
  schema.Required("leaderboardItemPrefab", &Leaderboard::leaderboardItemPrefab);
  schema.Field("updatingSpinner", &Leaderboard::updatingSpinner);
  schema.Required("scrollRect", &Leaderboard::scrollRect);
  schema.Field("playerColor", &Leaderboard::playerColor);
  schema.Readout("rows", &Leaderboard::RowCount);
}

void Leaderboard::Fetch(std::string_view leaderboardId, int startIndex, int endIndex,
                        bool descending, LeaderboardReceived callback) {
  // A window around a place near the top can begin below 0: -15 to 25 is sent as 0 to 25.
  const int start = std::max(0, startIndex);
  log::Info("Fetching leaderboard: {}-{}", start, endIndex);
  if (!net::ServerAPI::Instance) return log::Warning("No game server to fetch the board from");
  net::ServerAPI::Instance->FetchLeaderboard(leaderboardId, start, endIndex, descending,
                                             [callback](const Json& reply) {
                                               // A reply without the array gives nullopt, while an
                                               // empty array gives an empty vector. With no server
                                               // the callback is not called at all.
                                               if (!reply["Lb"].IsArray())
                                                 return callback(std::nullopt);
                                               log::Info("RESPNSE: {}", reply["Lb"].Dump());
                                               callback(ReadRows(reply["Lb"]));
                                             });
}

void Leaderboard::FetchPosition(std::string_view leaderboardId, bool descending) {
  if (!net::ServerAPI::Instance) return;
  net::ServerAPI::Instance->FetchLeaderboardPosition(
      leaderboardId, PlayerProfile::local().PlayerId, descending, [](const Json& reply) {
        // Without a number, the place stored earlier stays.
        if (reply["Position"].IsNumber()) {
          PlayerProfile::local().leaderboardPosition = reply["Position"].AsInt();
        }
      });
}

int Leaderboard::RowCount() const { return leaderboardRoot->ChildCount(); }

void Leaderboard::Clear() {
  // Rows go at once, so that they do not stand among those that CreateLeaderboard may add straight
  // afterwards.
  for (const Ref<SceneObject>& row : leaderboardRoot->Children()) row->DestroyNow();
  playerElement = nullptr;
  playerItem.reset();
  if (updatingSpinner) updatingSpinner->SetActive(true);
}

void Leaderboard::CreateLeaderboard(const std::vector<LeaderboardItem>& board) {
  if (updatingSpinner) updatingSpinner->SetActive(false);
  playerElement = nullptr;
  playerItem.reset();
  const std::string me = PlayerProfile::local().PublicKey();
  int rows = 0;
  for (const LeaderboardItem& item : board) {
    const bool isPlayer = item.playerKey == me;
    const Ref<SceneObject> row = CreateLeaderboardRow(item, isPlayer);
    if (isPlayer) {
      playerElement = row->GetComponent<UiRect>();
      playerItem = item;
    }
    ResizeContent(++rows);
  }
  // The layout must be up to date before centring, which measures where the rows lie on screen.
  scrollRect->Content().RebuildLayout();
  CenterOnPlayer();
}

Ref<SceneObject> Leaderboard::CreateLeaderboardRow(const LeaderboardItem& item, bool isPlayer) {
  const Ref<SceneObject> row = Instantiate(leaderboardItemPrefab, leaderboardRoot);
  SetRowText(*row, "Position", ToText(item.position + 1));
  SetRowText(*row, "PlayerName", item.name);
  SetRowText(*row, "RankBg/PlayerRank", ToText(item.score));
  // Without public data or a matching avatar, the portrait stays as the prefab has it.
  if (const std::optional<PlayerPublicData> data = PlayerPublicData::Create(item.data)) {
    const Ref<ItemAsset> avatar = GameInfo::Instance().GetAvatarAsset(data->avatarId);
    const Ref<SceneObject> portrait = row->Find("avatarIconButton/Portrait");
    if (avatar && portrait) {
      if (const Ref<Image> image = portrait->GetComponent<Image>()) image->sprite = avatar->sprite;
    }
  }
  if (isPlayer) {
    if (const Ref<SceneObject> name = row->Find("PlayerName")) {
      if (const Ref<Text> label = name->GetComponent<Text>()) label->color = playerColor;
    }
  }
  return row;
}

// Ten rows of 75 make a content height of 750.
void Leaderboard::ResizeContent(int rows) {
  if (const Ref<UiRect> rect = leaderboardRoot->GetComponent<UiRect>()) {
    rect->SetHeight(static_cast<float>(rows) * kRowHeight);
  }
}

void Leaderboard::CenterOnPlayer() {
  if (playerElement) return CenterScrollOnTarget(*playerElement);
  ShowTop();
}

void Leaderboard::ShowTop() { scrollRect->SetNormalizedPosition(1); }

// Screen y grows upwards here, so the content's top minus the row's centre is how far down the row
// lies; taking off half the viewport puts it in the middle. With a top of 1000, a centre of 400
// and a viewport 300 high, 1000 - 400 - 150 gives 450. A row near an end cannot be centred: a
// centre of 950 gives -100, which becomes 0.
void Leaderboard::CenterScrollOnTarget(UiRect& target) {
  const Ref<UiRect> viewport = scrollRect->Object().GetComponent<UiRect>();
  const float contentTop = scrollRect->Content().ScreenRect().max.y;
  const float rowCentre = target.ScreenRect().Center().y;
  const float wanted = contentTop - rowCentre - viewport->ScreenRect().Height() / 2;
  scrollRect->SetPosition(std::clamp(wanted, 0.0f, scrollRect->Range()));
}

}  // namespace game
