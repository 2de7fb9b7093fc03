#pragma once

#include "framework/engine_names.h"

namespace game {

/// A value within a range, shown on whichever displays it is given: a slider, a bar in the world, a
/// sliding object, a material's fill, a text.
class ProgressBarUI : public Component {
 public:
  static void Describe(Schema<ProgressBarUI>& schema);

  void OnStart() override;

  /// Does not redraw.
  void Setup(double min, double max, double current);
  void SetValue(double value);
  void Initialize() { UpdateUI(); }
  /// A range of no length is full, and one that gives no finite fraction is empty.
  void UpdateUI();

  double minValue = 0;
  double maxValue = 1;
  double currentValue = 50;
  /// At most 1, but negative below the range.
  float currentProgress = 0;
  float previousProgress = 0;

  Ref<Text> valueText;
  /// Shown in place of "value / max" unless it is empty.
  std::string valueTextOverride;

  /// For the bar's owner to hide or animate.
  Ref<SceneObject> container;
  Ref<Animator> animator;

 private:
  float Fraction() const;
  std::string ValueText() const;

  Ref<Slider> slider;
  Ref<WorldBar> worldBar;
  /// Slides from x = -1 when empty to 0 when full.
  Ref<SceneObject> progressBar;
  Ref<Renderer> progressBarRadial;
  Ref<Material> mat;
};

}  // namespace game
