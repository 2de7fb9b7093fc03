#pragma once

#include "framework/engine_names.h"

namespace game {

/// The music and effects switches of the online settings.
class MuteAudio : public Component {
 public:
  static void Describe(Schema<MuteAudio>& schema);

  void OnStart() override;

  void ToggleMusicMute();
  void ToggleSfxMute();

 private:
  void SetMusicMute();
  void SetSfxMute();

  Ref<AudioMixer> mixer;
  Ref<Text> musicText;
  Ref<Text> sfxText;
};

}  // namespace game
