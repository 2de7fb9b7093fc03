#pragma once

#include "framework/engine_names.h"

namespace game {

/// Covers the screen while a level loads, and then slides away.
class LoadingOverlay : public Component {
 public:
  static void Describe(Schema<LoadingOverlay>& schema);

  void OnCreate() override;
  void OnUpdate() override;

  void Show();
  void Hide();
  bool IsShowing() const;

 private:
  Routine HideAfterTime(float seconds);
  void CancelHiding();

  Ref<UiRect> overlay;
  Ref<Text> version;
  Ref<Slider> progressBar;
};

}  // namespace game
