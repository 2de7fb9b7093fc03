#pragma once

#include <vector>

#include "engine/content/bindable_event.h"
#include "engine/ui/controls/control.h"

namespace engine {

class Toggle;
class UiRect;

/// Keeps at most one of the toggles that name it switched on, as tabs need.
class ToggleGroup : public Component {
 public:
  static void Describe(Schema<ToggleGroup>& schema);

 private:
  friend class Toggle;

  /// Whether a tap on the one that is on switches it off.
  bool allowNone = false;
  Ref<Toggle> chosen;
};

/// A switch, check box or tab.
class Toggle : public Control {
 public:
  static void Describe(Schema<Toggle>& schema);

  void OnEnable() override;
  void OnUpdate() override;

  bool IsOn() const { return on; }
  /// Setting the value that it already has notifies nobody.
  void SetOn(bool value);
  void SetOnWithoutNotify(bool value);

  BindableEvent<bool> onChanged;

 private:
  void OnTapped() override;
  void TakeOverGroup();
  void ShowState();
  void MoveKnob(float position);

  bool on = false;
  Ref<ToggleGroup> group;
  /// Objects that are active only in the one state.
  std::vector<Ref<SceneObject>> whenOn;
  std::vector<Ref<SceneObject>> whenOff;
  /// Slides from the left edge of its parent to the right.
  Ref<UiRect> knob;
  float knobPosition = 0;
};

}  // namespace engine
