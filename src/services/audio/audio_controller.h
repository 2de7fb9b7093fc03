#pragma once

#include "engine/animation/tween/handle.h"
#include "framework/controller.h"
#include "services/audio/sfx.h"

namespace game {

/// The music and the numbered effects of cities and races, as the player's settings allow.
class AudioController : public Controller {
 public:
  using SFX = game::SFX;

  static void Describe(Schema<AudioController>& schema);

  void OnCreate() override;
  void Initialize() override;

  /// Each applies the saved setting.
  void SetMusic();
  void SetSounds();

  /// Each moves on to the next track of its playlist.
  void PlayTycoonMusic() { PlayNext(tycoonMusic, lastTycoonMusicIndex); }
  void PlayRaceMusic() { PlayNext(raceMusic, lastRaceMusicIndex); }
  void PlayMusic(Ref<Sound> track);
  void PlaySFX(SFX sound);

  static inline Ref<AudioController> instance;

  Ref<AudioSource> musicSource;
  Ref<AudioSource> sfxSource;
  bool musicOn = true;
  bool soundOn = true;

 private:
  void PlayNext(const std::vector<Ref<Sound>>& playlist, int& lastIndex);

  std::vector<Ref<Sound>> tycoonMusic;
  std::vector<Ref<Sound>> raceMusic;
  std::vector<Ref<Sound>> sfx;

  int lastTycoonMusicIndex = -1;
  int lastRaceMusicIndex = -1;
  engine::Tween fadeIn;
};

}  // namespace game
