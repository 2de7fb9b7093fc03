#pragma once

#include "framework/engine_names.h"

namespace engine {
class MeshRenderer;
}

namespace game {

class BotCarData;

/// Gives a computer-driven car a random body.
class CarMeshChanger : public Component {
 public:
  static void Describe(Schema<CarMeshChanger>& schema);

  /// From the looks that the city's track level has unlocked, or else from `baseMeshes`.
  void InitializeForGarage();
  /// From all of `baseBotAssets`.
  void InitializeForRace();

 private:
  void PickBody(const std::vector<Ref<Model>>& meshPool);

  Ref<engine::MeshRenderer> bodyFilter;
  std::vector<Ref<Model>> baseMeshes;
  std::vector<Ref<BotCarData>> baseBotAssets;
};

}  // namespace game
