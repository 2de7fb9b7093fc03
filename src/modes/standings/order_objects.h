#pragma once

#include <map>
#include <optional>

#include "engine/core/rect.h"
#include "framework/engine_names.h"
#include "modes/match/match_info.h"

namespace game {

class GameModeBase;

/// One row of the standings: place, name and score, and a highlight on the local player's own.
class OrderScore : public Component {
 public:
  static void Describe(Schema<OrderScore>& schema);

  /// By the running mode's score type: points, a best time ("--" without a lap), or no score.
  void Setup(const MatchPlayerInfo& player);
  int Order() const { return order; }
  /// Also writes the place, "3.".
  void SetOrder(int value);
  float Score() const { return score; }
  /// Also writes the score, in the running mode's format.
  void SetScore(float value);
  std::string Name() const;
  /// A player who is out of the match keeps its row, faded.
  void SetKnockedOut(bool out);
  bool IsKnockedOut() const { return knockedOut; }
  /// The row's opacity: faded when out.
  float Alpha() const;

  /// Where the row is gliding to, so that a standing that has not changed restarts no glide.
  std::optional<Vec2> target;

 private:
  void ShowName(const std::string& name);

  Ref<engine::Text> scoreText;
  Ref<engine::Text> positionText;
  Ref<engine::Text> nameText;
  Ref<SceneObject> highlight;
  /// The player's name, of which the name text may show only the start.
  std::string fullName;
  int order = 0;
  float score = 0;
  bool knockedOut = false;
};

/// The live standings of a match: a row for each player in the order of the mode's score type, of
/// which four show, the first three and then the fourth or, below that, the local player's own.
/// Whenever the roster or a score changes the rows glide to their places in a column that hangs
/// from the board's top left corner, each row a little further right than the one above.
class OrderObjects : public Component {
 public:
  enum class Alignment { Left, Right };

  static void Describe(Schema<OrderObjects>& schema);

  void OnStart() override;
  /// A car that goes changes no score, so the rows of those who are out fade here.
  void OnUpdate() override;

  void OrderChilds();
  /// How long the places stand once they have changed.
  float PlacesStand() const;
  /// The top left corner of a rectangle on the screen, Y up.
  static Vec2 R2S(engine::UiRect& rect);
  /// The size on the screen of what an object draws; none without one.
  static engine::Rect GetScreenSpaceRectFromRendererBounds(const Ref<SceneObject>& object);

  /// Pixels between rows.
  float pad = 6;
  /// Seconds a row takes to reach its place.
  float orderSpeed = 0.4f;
  Alignment alignment = Alignment::Left;
  Ref<GameModeBase> gameMode;
  Template<OrderScore> statRow;
  std::map<net::PlayerId, Ref<OrderScore>> rowCache;

 private:
  /// The players in the order that the rows were last placed in, and how long ago that changed.
  std::vector<net::PlayerId> placedOrder;
  float sincePlacesChanged = 0;
  /// A new order waits for the last glide to end.
  bool placesHeld = false;

  void RemoveDepartedRows();
  std::vector<MatchInfo::Player> Standings() const;
  /// Whether the rows keep their places for now, their scores brought up to date.
  bool HoldPlaces(const std::vector<MatchInfo::Player>& standings);
  /// Whether the shown rows, given the scores of now, would still read in the order of their
  /// places.
  bool ScoresKeepPlaces();
  void Place(OrderScore& row, Vec2& column);
};

}  // namespace game
