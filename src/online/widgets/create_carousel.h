#pragma once

#include "framework/engine_names.h"

namespace game {

/// A showcase ring that turns by itself, one object every few seconds.
class CreateCarousel : public Component {
 public:
  static constexpr float diameter = 360;

  static void Describe(Schema<CreateCarousel>& schema);

  void OnStart() override;
  void OnUpdate() override;

  void rotateTheCarouselLeft();
  void rotateTheCarouselRight();

  std::vector<Ref<SceneObject>> carouselObjects;
  bool ResetCenterRotation = true;
  float DistanceFromCenter = 10;
  /// Counts the chosen object by the turns, instead of looking which one is in front.
  bool AssumeObject = true;
  int ChosenObject = 0;
  /// The share of the way to the wanted turn that each frame goes.
  float speedOfrotation = 0.1f;

  float Angle = 0;
  float newAngle = 0;

 private:
  /// The name of the object in front, if a collider shows which it is.
  std::optional<std::string> ObjectInFront() const;
  void Turn(float degrees, int chosenStep);

  Ref<SceneObject> theRayCaster;
  bool firstTime = true;
};

}  // namespace game
