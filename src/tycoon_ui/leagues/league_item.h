#pragma once

#include "framework/engine_names.h"

namespace game {

class LeagueData;

/// One row of a list of leagues.
class LeagueItem : public Component {
 public:
  static void Describe(Schema<LeagueItem>& schema);

  void OnStart() override;

 private:
  Ref<LeagueData> data;
  Ref<Text> title;
  Ref<Text> description;
  Ref<Image> icon;
};

}  // namespace game
