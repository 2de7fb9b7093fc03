#pragma once

#include "framework/engine_names.h"
#include "tycoon_ui/leagues/league_data.h"

namespace game {

/// Presents a new league in stages: the city, its boss, and the car that the beaten boss left.
class LeagueUpView : public Component {
 public:
  enum class Stage { None, City, Boss, Car, End };

  static void Describe(Schema<LeagueUpView>& schema);

  void OnStart() override;

  void NextStage();
  /// For the view's animation: the stage's picture before and after its turn.
  void SetNextImage();
  void SetFirstImage();

  Stage GetStage() const { return stage; }

 private:
  void Present(Stage next, std::string_view heading, std::string_view name);

  Stage stage = Stage::None;
  Ref<Image> icon;
  Sprite bossSprite;
  Sprite carSprite;
  Sprite citySprite;
  Sprite bossSpriteNext;
  Sprite carSpriteNext;
  Sprite citySpriteNext;
  Ref<Animator> animator;
  Ref<Text> title;
  Ref<Text> subtitle;
  League currentLeague;
};

}  // namespace game
