#include "modes/standings/order_objects.h"

#include <algorithm>
#include <limits>

#include "engine/animation/tween.h"
#include "engine/content/schema.h"
#include "engine/ui/fade_group.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/ui_rect.h"
#include "modes/game_mode_base.h"
#include "net/session/network.h"

namespace game {
namespace {

/// The column starts this far left of the board's corner, and each row this much further right.
constexpr float kColumnInset = 15;
constexpr float kRowStep = 11;
constexpr int kShownPlaces = 3;
constexpr int kLastRow = 4;
constexpr float kKnockedOutAlpha = 0.45f;
/// The least time that the places stand, so that a row that a glide hid is seen in its place.
constexpr float kPlacesStandSeconds = 1;
constexpr std::string_view kCut = "…";

/// Drops the last letter, whatever its length in bytes.
void DropLastLetter(std::string& text) {
  constexpr unsigned char kContinuation = 0xC0;
  while (!text.empty() && (static_cast<unsigned char>(text.back()) & kContinuation) == 0x80) {
    text.pop_back();
  }
  if (!text.empty()) text.pop_back();
}

}  // namespace

void OrderScore::Describe(Schema<OrderScore>& schema) {
  schema.Required("scoreText", &OrderScore::scoreText);
  schema.Required("positionText", &OrderScore::positionText);
  schema.Required("nameText", &OrderScore::nameText);
  schema.Field("highlight", &OrderScore::highlight);
  schema.Readout("order", &OrderScore::order);
  schema.Readout("score", &OrderScore::score);
}

void OrderScore::Setup(const MatchPlayerInfo& player) {
  const Ref<GameModeBase> mode = GameModeBase::Instance;
  const ScoreType type = mode ? mode->scoreType : ScoreType::Points;
  if (type == ScoreType::Points) {
    SetScore(static_cast<float>(player.score));
  } else if (type == ScoreType::BestTime) {
    if (player.bestTime > 0) {
      SetScore(player.bestTime);
    } else {
      scoreText->SetText("--");
    }
  } else {
    scoreText->Object().SetActive(false);
  }
  ShowName(player.name);
  if (highlight && net::Network::IsLocalHumanPlayer(player.playerId)) highlight->SetActive(true);
}

// Even at its smallest size a long name would run into the score, so it is cut short.
void OrderScore::ShowName(const std::string& name) {
  if (name == fullName) return;
  fullName = name;
  nameText->SetText(name);
  std::string kept = name;
  while (!kept.empty() && nameText->Shaped().Overflows()) {
    DropLastLetter(kept);
    while (!kept.empty() && kept.back() == ' ') kept.pop_back();
    nameText->SetText(kept + std::string(kCut));
  }
}

void OrderScore::SetOrder(int value) {
  order = value;
  positionText->SetText(fmt::format("{}.", value));
}

void OrderScore::SetScore(float value) {
  score = value;
  const Ref<GameModeBase> mode = GameModeBase::Instance;
  scoreText->SetText(engine::FormatNumber(value, mode ? mode->scoreFormat : "N0"));
}

std::string OrderScore::Name() const { return nameText->GetText(); }

void OrderScore::SetKnockedOut(bool out) {
  if (knockedOut == out) return;
  knockedOut = out;
  Object().GetOrAddComponent<engine::FadeGroup>()->alpha = Alpha();
}

float OrderScore::Alpha() const { return knockedOut ? kKnockedOutAlpha : 1; }

void OrderObjects::Describe(Schema<OrderObjects>& schema) {
  schema.Field("pad", &OrderObjects::pad);
  schema.Field("orderSpeed", &OrderObjects::orderSpeed);
  schema.Field("alignment", &OrderObjects::alignment);
  schema.Field("gameMode", &OrderObjects::gameMode);
  schema.Required("statRow", &OrderObjects::statRow);
  schema.Readout("rows",
                 [](OrderObjects& board) { return static_cast<int>(board.rowCache.size()); });
}

void OrderObjects::OnStart() {
  if (!gameMode) gameMode = GameModeBase::Instance;
  if (!gameMode) return;
  MatchInfo& match = gameMode->Match();
  for (MatchInfo::MatchPlayerDelegate* event :
       {&match.OnPlayerUpdated, &match.OnScoreUpdated, &match.OnBestTimeUpdated,
        &match.OnRacePositionUpdated}) {
    ListenWhileAlive(*event, [this](MatchPlayerInfo*) { OrderChilds(); });
  }
  ListenWhileAlive(match.OnPlayerLeft, [this] { OrderChilds(); });
  OrderChilds();
}

void OrderObjects::OnUpdate() {
  if (!gameMode) return;
  for (const auto& [id, row] : rowCache) {
    if (row) row->SetKnockedOut(gameMode->IsKnockedOut(id));
  }
  sincePlacesChanged += Time::Delta();
  if (placesHeld && sincePlacesChanged >= PlacesStand()) OrderChilds();
}

float OrderObjects::PlacesStand() const { return std::max(orderSpeed, kPlacesStandSeconds); }

// Two cars side by side swap places every frame or two: each new order would start the rows' glides
// afresh from wherever they are, and they would never land. The places stand for a while after each
// glide; the scores meanwhile are written into the rows where they are.
bool OrderObjects::HoldPlaces(const std::vector<MatchInfo::Player>& standings) {
  std::vector<net::PlayerId> order;
  for (const MatchInfo::Player& player : standings) order.push_back(player->playerId);
  std::vector<net::PlayerId> sortedNew = order;
  std::vector<net::PlayerId> sortedOld = placedOrder;
  std::ranges::sort(sortedNew);
  std::ranges::sort(sortedOld);
  const bool sameField = sortedNew == sortedOld;
  placesHeld = sameField && order != placedOrder && sincePlacesChanged < PlacesStand();
  if (placesHeld) {
    // The rows show the scores of now only while these still read in the order of their places;
    // otherwise they keep those that they were placed with until the new order is placed.
    if (!ScoresKeepPlaces()) return true;
    for (const MatchInfo::Player& player : standings) {
      const Ref<OrderScore>& row = rowCache[player->playerId];
      if (row && row->Object().IsActive()) row->Setup(*player);
    }
    return true;
  }
  if (order != placedOrder) sincePlacesChanged = 0;
  placedOrder = std::move(order);
  return false;
}

bool OrderObjects::ScoresKeepPlaces() {
  if (gameMode->scoreType == ScoreType::Race) return true;
  // Each shown row's place, and its player's standing as a number where lower is better.
  std::vector<std::pair<int, float>> shown;
  for (const auto& [id, row] : rowCache) {
    if (!row || !row->Object().IsActive()) continue;
    const MatchInfo::Player player = gameMode->Match().FindPlayer(id);
    if (!player) continue;
    float rank = -static_cast<float>(player->score);
    if (gameMode->scoreType == ScoreType::BestTime) {
      rank = player->bestTime > 0 ? player->bestTime : std::numeric_limits<float>::infinity();
    }
    shown.emplace_back(row->Order(), rank);
  }
  std::ranges::sort(shown);
  return std::ranges::is_sorted(shown, std::less{}, &std::pair<int, float>::second);
}

Vec2 OrderObjects::R2S(engine::UiRect& rect) {
  const engine::Rect screen = rect.ScreenRect();
  return {screen.min.x, screen.max.y};
}

engine::Rect OrderObjects::GetScreenSpaceRectFromRendererBounds(const Ref<SceneObject>& object) {
  const Ref<engine::UiRect> rect = object ? object->GetComponent<engine::UiRect>() : nullptr;
  return rect ? rect->ScreenRect() : engine::Rect{};
}

void OrderObjects::OrderChilds() {
  if (!gameMode) return;
  const Ref<engine::UiRect> board = GetComponent<engine::UiRect>();
  if (!board) return;
  const Vec2 corner = R2S(*board);
  Vec2 column{corner.x - kColumnInset, corner.y};
  RemoveDepartedRows();

  const std::vector<MatchInfo::Player> standings = Standings();
  if (HoldPlaces(standings)) return;
  std::optional<int> localPlace;
  int place = 0;
  std::vector<Ref<OrderScore>> shown;
  for (const MatchInfo::Player& player : standings) {
    ++place;
    Ref<OrderScore>& row = rowCache[player->playerId];
    if (!row) row = Instantiate(statRow, Ref<SceneObject>(&Object()));
    if (net::Network::IsLocalHumanPlayer(player->playerId)) localPlace = place;
    const bool visible =
        place <= kShownPlaces || (place == kLastRow && localPlace) || place == localPlace;
    row->Object().SetActive(visible);
    if (!visible) continue;
    row->Setup(*player);
    row->SetOrder(place);
    shown.push_back(row);
  }
  for (const Ref<OrderScore>& row : shown) Place(*row, column);
}

void OrderObjects::RemoveDepartedRows() {
  for (auto it = rowCache.begin(); it != rowCache.end();) {
    if (gameMode->Match().FindPlayer(it->first)) {
      ++it;
      continue;
    }
    log::Info("Player {} left, removing score", it->first);
    if (it->second) it->second->Object().Destroy();
    it = rowCache.erase(it);
  }
}

std::vector<MatchInfo::Player> OrderObjects::Standings() const {
  const MatchInfo& match = gameMode->Match();
  switch (gameMode->scoreType) {
    case ScoreType::BestTime:
      return match.PlayersByBestTime();
    case ScoreType::Race:
      return match.PlayersByRacePosition();
    case ScoreType::Points:
      break;
  }
  return match.PlayersByScore();
}

// Each row hangs below the last, by its own height and `pad`, and steps right.
void OrderObjects::Place(OrderScore& row, Vec2& column) {
  const Vec2 size = GetScreenSpaceRectFromRendererBounds(&row.Object()).Size();
  const float left = alignment == Alignment::Right ? column.x - size.x : column.x;
  const engine::Rect target = engine::Rect::FromSize({left, column.y - size.y}, size);
  // Scores change every frame: a row glides again only when its place does, and never in two
  // glides at once.
  if (row.target != target.Center()) {
    const bool down = row.target && target.Center().y < row.target->y;
    row.target = target.Center();
    tween::KillAll(&row.Object());
    tween::Move(&row.Object(), Vec3(target.Center(), 0), orderSpeed);
    // The rows that overtook it glide up over it: it stays in sight under them all the way.
    if (down) row.Object().SetSiblingIndex(0);
  }
  column.y = target.min.y - pad;
  column.x += kRowStep;
}

}  // namespace game
