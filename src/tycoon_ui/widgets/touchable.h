#pragma once

#include "framework/engine_names.h"
#include "tycoon_ui/popups/popup_type.h"

namespace game {

class CarData;

/// Something in the city that answers a tap.
class Touchable : public Component {
 public:
  enum class TouchAction { OpenPopup, RelayTouch, OpenMyCarPopup };

  static void Describe(Schema<Touchable>& schema);

  void Touched();
  /// Whether the point of the camera's screen falls on `label` as it is drawn.
  bool IsLabelAt(const Camera& camera, Vec2 screenPoint) const;

 private:
  TouchAction action = TouchAction::OpenPopup;
  PopupType popupType = PopupType::DepartmentUpgrade;
  /// The object of the department that a relayed touch goes to.
  Ref<SceneObject> relayDepartment;
  /// The car that `OpenMyCarPopup` shows, which becomes the one to race.
  Ref<CarData> car;
  /// A label drawn over the world beside the object, which answers a tap like the object itself.
  Ref<WorldText> label;
};

}  // namespace game
