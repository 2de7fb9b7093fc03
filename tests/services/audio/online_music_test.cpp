/*
 * Drives the running game with scripted taps and checks which audio source is heard and which
 * level the mixer's parameters hold. The tests start in the online menu, where the set-up leaves
 * them, so the city's music is expected to be silent at first. Music is judged by the sources
 * beside the mapper, the switches by the mixer's decibels, and clicks by the shared button source.
 * Two of the tests go back to the city to check that its own sound returns there.
 */
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/sound.h"
#include "engine/audio/synth/waveform.h"
#include "engine/content/load.h"
#include "engine/scene/find.h"
#include "engine/scene/scene.h"
#include "engine/scene/scenes.h"
#include "services/audio/audio_controller.h"
#include "services/audio/button_sfx.h"
#include "services/audio/music_mapper.h"
#include "support/game_test.h"

namespace game {
namespace {

/// The online half's sound, reached by taps from the city.
class OnlineMusicTest : public test::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    Play("include parts/into_city.play\nwait 1\ntap \"Online\"\nuntil \"RACE!\" 20\nwait 2");
  }

  static AudioMixer& Mixer() { return *engine::LoadAsset<AudioMixer>("mixers/game"); }
  static Ref<AudioSource> CityMusic() { return AudioController::instance->musicSource; }

  /// The online music that is heard now, if any.
  static Ref<AudioSource> Playing() {
    const Ref<MusicMapper> mapper = engine::FindComponent<MusicMapper>();
    if (!mapper) return {};
    // Several sources can sit on the mapper's object, so one counts as heard only while it plays
    // above half volume. A source that still runs at 0.5 or less is passed over.
    for (const Ref<AudioSource>& source : mapper->Object().GetComponents<AudioSource>()) {
      if (source->IsPlaying() && source->volume > 0.5f) return source;
    }
    return {};
  }
};

TEST_F(OnlineMusicTest, TheMenuPlaysItsOwnMusicWhichItsSwitchSilencesAndTheCityTakesBackAfter) {
  EXPECT_FALSE(CityMusic()->IsPlaying()) << "the city's music gives way";
  const Ref<AudioSource> music = Playing();
  ASSERT_TRUE(music);
  EXPECT_EQ(music->clip, engine::LoadAsset<Sound>("music/online_lobby"));
  // The switch's parameter is that of the group that the music plays in.
  EXPECT_EQ(music->group, "OnlineMusic");

  // Read before the first tap, so the second tap can be held to exactly this level, whatever it
  // is.
  const float level = Mixer().Decibels("musicVolume");
  Play("tap TopBar/Options\nwait 1\ntap Music/Line/Switch\nwait 0.5");
  EXPECT_EQ(Mixer().Decibels("musicVolume"), engine::kSilentDecibels);
  Play("tap Music/Line/Switch\nwait 0.5");
  EXPECT_EQ(Mixer().Decibels("musicVolume"), level);

  // Two presses, because the options are still open over the menu.
  Play("key Escape\nwait 1\nkey Escape\nuntil \"Online\" 30\nwait 1");
  EXPECT_FALSE(engine::FindComponent<MusicMapper>());
  EXPECT_TRUE(CityMusic()->IsPlaying());
  EXPECT_EQ(CityMusic()->group, "Music");
}

TEST_F(OnlineMusicTest, AMatchThatTheMenuStartsPlaysTheMusicOfItsScene) {
  Play("tap \"RACE!\"");
  // Looked up while the menu is still up and used after the scene has changed.
  const Ref<MusicMapper> mapper = engine::FindComponent<MusicMapper>();
  RunUntil(
      [&] {
        const std::string& active = engine::Scenes::Active().Name();
        const Ref<AudioSource> music = Playing();
        // The menu's scene must be gone and the music heard must be the clip mapped to the scene
        // that is active at that moment.
        return active != "OnlineMenu" && music && music->clip == mapper->clip(active);
      },
      30);
  // Without this, a mapper that answered with the lobby's clip for each scene would pass the wait
  // above.
  EXPECT_NE(mapper->clip(engine::Scenes::Active().Name()),
            engine::LoadAsset<Sound>("music/online_lobby"));
  EXPECT_FALSE(CityMusic()->IsPlaying());
}

TEST_F(OnlineMusicTest, TheOnlineEffectsSwitchHoldsInTheOnlineHalfOnly) {
  const float level = Mixer().Decibels("sfxVolume");
  Play("tap TopBar/Options\nwait 1\ntap Effects/Line/Switch\nwait 0.5");
  EXPECT_EQ(Mixer().Decibels("sfxVolume"), engine::kSilentDecibels);
  // A city's race cars sound through the online effects, under the city's own setting.
  Play("key Escape\nwait 1\nkey Escape\nuntil \"Online\" 30\nwait 1");
  EXPECT_EQ(Mixer().Decibels("sfxVolume"), level);
  Play("call UIController.DismissAll\nwait 0.5\ntap \"Online\"\nuntil \"RACE!\" 20\nwait 1");
  // The choice made before leaving the online half is still in force on the way back in.
  EXPECT_EQ(Mixer().Decibels("sfxVolume"), engine::kSilentDecibels);
}

TEST_F(OnlineMusicTest, TheTabsAndSwitchesClickThroughTheOnlineEffects) {
  Play("tap Tabs/Garage");
  // Asserted, since the lines below go through this shared source.
  ASSERT_TRUE(ButtonSfx::sharedSfx);
  EXPECT_TRUE(ButtonSfx::sharedSfx->IsPlaying());
  EXPECT_EQ(ButtonSfx::sharedSfx->group, "OnlineEffects");
  // One click, not the shared one and the interface's own together.
  EXPECT_TRUE(Play("get Tabs/Garage:Button.silent").starts_with("true"));
  EXPECT_TRUE(Play("get Music/Line/Switch:Button.silent").starts_with("true"));
}

}  // namespace
}  // namespace game
