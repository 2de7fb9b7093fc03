#pragma once

#include "framework/engine_names.h"

namespace game {

/// Shows some objects of a city, and hides others, from a league level on.
class LeagueUnlocker : public Component {
 public:
  static void Describe(Schema<LeagueUnlocker>& schema);

  void OnCreate() override;
  void OnEnable() override;

  void CheckStatus();
  void CheckDeferredStatus() { CheckStatus(); }

 private:
  int leagueLevel = 0;
  std::vector<Ref<SceneObject>> show;
  std::vector<Ref<SceneObject>> hide;
};

}  // namespace game
