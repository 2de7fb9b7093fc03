#pragma once

#include "online/widgets/popup.h"

namespace game {

/// The online half's options: music, effects, the picture's quality and the frame rate. Each
/// takes effect at once and is kept in the local profile.
class OptionsScreen : public Popup {
 public:
  static void Describe(Schema<OptionsScreen>& schema);

  void OnStart() override;

  /// The local profile's frame rate: every second frame left undrawn for 30 a second.
  static void ApplyFrameRate();

  void UpdateSettings();
  void ToggleMusic();
  void ToggleEffects();
  void ToggleGraphics();
  void ToggleFPS();

 private:
  Ref<AudioMixer> mixer;
  /// Shown while the sound is on.
  Ref<SceneObject> musicToggle;
  Ref<SceneObject> effectsToggle;
  Ref<Text> versionLabel;
  Ref<Text> graphicsText;
  Ref<Text> fpsText;
};

}  // namespace game
