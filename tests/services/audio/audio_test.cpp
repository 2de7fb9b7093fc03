/*
 * Checks the game's music, effects and mute switches by reading clips, volumes and mixer levels,
 * not by listening. Fades take time, so a test reads the level right after a change and again once
 * the fade must be over. Some settings act on the mixer and others on a source's own volume, which
 * is why both are checked. Small scene objects are spawned from JSON for the components that need
 * their own set-up.
 */
#include "accounts/profile/player_profile.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/sound.h"
#include "engine/content/load.h"
#include "engine/ui/controls/button.h"
#include "framework/flow/intro_player.h"
#include "services/audio/audio_controller.h"
#include "services/audio/button_sfx.h"
#include "services/audio/mute_audio.h"
#include "services/audio/powerup_sfx.h"
#include "support/framework_test.h"

namespace game {
namespace {

class GameAudioTest : public test::FrameworkTest {
 protected:
  static AudioController& Audio() { return *AudioController::instance; }
  static AudioMixer& Mixer() { return *Audio().musicSource->mixer; }
  static Ref<Sound> Music(const std::string& name) {
    return engine::LoadAsset<Sound>("music/" + name);
  }

  // The mapper gets two audio sources because a cross-fade needs the old and the new music playing
  // together. It is made persistent so that it outlives scene changes, and one frame lets it
  // start.
  Ref<SceneObject> SpawnMapper() {
    const Ref<SceneObject> mapper = Spawn(R"({ "components": [
      { "type": "AudioSource" }, { "type": "AudioSource" },
      { "type": "MusicMapper", "mixer": "mixers/game", "musicMap": [
        { "scene": "default", "music": "music/city_morning" },
        { "scene": "Empty", "music": "music/race_redline" } ] }
    ] })");
    mapper->MakePersistent();
    RunFrames(1);
    return mapper;
  }
};

TEST_F(GameAudioTest, EachPlaylistGoesRoundAndFadesIn) {
  EnterCity();
  EXPECT_EQ(Audio().musicSource->clip, Music("city_morning"));
  Audio().PlayRaceMusic();
  EXPECT_EQ(Audio().musicSource->clip, Music("race_redline"));
  Audio().PlayTycoonMusic();
  // The second call moves on from the track the first one chose and wraps round to the one that
  // entering the city began with.
  Audio().PlayTycoonMusic();
  EXPECT_EQ(Audio().musicSource->clip, Music("city_morning"));

  // A new track starts at -80 decibels, and about three seconds later it has reached full level.
  EXPECT_EQ(Mixer().Decibels("MusicVolume"), -80);
  RunFor(3.1);
  EXPECT_EQ(Mixer().Decibels("MusicVolume"), 0);
  EXPECT_TRUE(Audio().musicSource->IsPlaying());
}

TEST_F(GameAudioTest, TheSettingsSilenceEffectsMusicAndTheIntroFromTheNextStart) {
  const auto introVolume = [] {
    return FindComponent<IntroPlayer>()->GetComponent<AudioSource>()->volume;
  };
  ThePlayer().SetSettingBool(SettingType::Sound, false);
  // The settings take effect at start-up, so the game is restarted after each change.
  RestartGame();
  // Effects are silenced at the mixer. Music, checked further down, is silenced through the volume
  // of its source, and the intro follows the music setting, not the sound one.
  EXPECT_EQ(Mixer().Decibels("SFXVolume"), -80);
  EXPECT_EQ(Audio().musicSource->volume, 1);
  EXPECT_EQ(introVolume(), 1);

  ThePlayer().SetSettingBool(SettingType::Sound, true);
  ThePlayer().SetSettingBool(SettingType::Music, false);
  RestartGame();
  EXPECT_EQ(Mixer().Decibels("SFXVolume"), 0);
  EXPECT_EQ(Audio().musicSource->volume, 0);
  EXPECT_EQ(introVolume(), 0);
}

TEST_F(GameAudioTest, TheMapperCrossFadesToEachScenesMusicOrTheDefault) {
  const auto sources = SpawnMapper()->GetComponents<AudioSource>();
  Scenes::SetActive(*Scenes::LoadNow("Empty"));
  EXPECT_EQ(sources[1]->clip, Music("race_redline"));

  // Splash has no entry of its own in the map, so the default music is chosen. It goes to the
  // source that is not playing the race music.
  Scenes::SetActive(*Scenes::Find("Splash"));
  EXPECT_EQ(sources[0]->clip, Music("city_morning"));
  // The incoming source starts silent. After the fade the two volumes have changed places.
  EXPECT_EQ(sources[0]->volume, 0);
  RunFor(1.1);
  EXPECT_EQ(sources[0]->volume, 1);
  EXPECT_EQ(sources[1]->volume, 0);
}

TEST_F(GameAudioTest, UnmutingRestoresTheLevelEvenAfterAMapperStartedWhileMuted) {
  // A level other than 0 shows that unmuting restores the earlier value and does not just go to
  // full volume.
  Mixer().SetDecibels("musicVolume", -6);
  SpawnMapper();
  const auto switches = Spawn(R"({ "text": {}, "components": [
    { "type": "MuteAudio", "mixer": "mixers/game", "musicText": ".", "sfxText": "." } ] })");
  switches->GetComponent<MuteAudio>()->ToggleMusicMute();
  // This mapper starts while the mixer stands at -80. It must not take that for the level to
  // restore later.
  SpawnMapper();
  EXPECT_TRUE(PlayerProfile::local().musicMuted);
  EXPECT_EQ(Mixer().Decibels("musicVolume"), -80);

  switches->GetComponent<MuteAudio>()->ToggleMusicMute();
  EXPECT_EQ(Mixer().Decibels("musicVolume"), -6);
}

TEST_F(GameAudioTest, ButtonsShareOneClick) {
  const size_t sourcesBefore = FindComponents<AudioSource>().size();
  const auto buttons =
      Spawn(R"({ "children": [{ "repeat": { "count": 2 }, "button": { "silent": true },
    "components": [{ "type": "ButtonSfx", "sfx": "audio/click" }] }] })");
  RunFrames(1);
  buttons->Child(1).GetComponent<Button>()->Click();
  // Two buttons together add a single source, which they share, so sounds do not multiply with the
  // number of buttons.
  EXPECT_EQ(FindComponents<AudioSource>().size(), sourcesBefore + 1);
  EXPECT_TRUE(ButtonSfx::sharedSfx->IsPlaying());
}

TEST_F(GameAudioTest, APowerUpsSoundsAreHeardOut) {
  const auto sounds = Spawn(R"({ "components": [
    { "type": "AudioSource", "clip": "vehicle/engine", "loop": true, "playOnEnable": true },
    { "type": "PowerupSfx", "endSfx": "." } ] })")
                          ->GetComponent<PowerupSfx>();
  // The clip loops and never ends by itself. The object must therefore still exist after 1.5
  // seconds and be destroyed only once the sound has been stopped.
  sounds->StartRoutine(sounds->DestroyWhenDone());
  RunFor(1.5);
  ASSERT_TRUE(sounds);
  sounds->endSfx->Stop();
  RunFor(1);
  EXPECT_FALSE(sounds);
}

}  // namespace
}  // namespace game
