#include "services/audio/music_mapper.h"

#include <algorithm>

#include "engine/animation/tween.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/sound.h"
#include "engine/content/schema.h"
#include "engine/scene/scenes.h"
#include "services/audio/audio_controller.h"
#include "services/audio/online_channel.h"

namespace game {
namespace {

constexpr std::string_view kDefaultScene = "default";
constexpr float kMasterFadeSeconds = 0.4f;

}  // namespace

void MusicMapper::MusicMap::Describe(Schema<MusicMap>& schema) {
  schema.Required("scene", &MusicMap::scene);
  schema.Field("music", &MusicMap::music);
}

void MusicMapper::Describe(Schema<MusicMapper>& schema) {
  schema.Field("musicMap", &MusicMapper::musicMap);
  schema.Field("crossFadeDuration", &MusicMapper::crossFadeDuration);
  schema.Required("mixer", &MusicMapper::mixer);
}

void MusicMapper::OnCreate() {
  sources = Object().GetComponents<AudioSource>();
  ListenWhileAlive(Scenes::OnActiveChanged, &MusicMapper::SelectMusic);
}

void MusicMapper::OnStart() {
  // The online scenes play their own music, under their own switch: the city's stops until the
  // next city starts it again.
  if (const Ref<AudioController> audio = AudioController::instance) audio->musicSource->Stop();
  OnlineChannel::Music().ApplyTo(*mixer);
  OnlineChannel::Effects().ApplyTo(*mixer);
  mixer->Fade("masterVolume", 0, kMasterFadeSeconds);
}

// The online switches hold only where the online music plays: the cars of a city's races sound
// through the online effects too, and follow the city's own Sound setting there.
void MusicMapper::OnDestroy() {
  OnlineChannel::Music().Release(*mixer);
  OnlineChannel::Effects().Release(*mixer);
}

Ref<Sound> MusicMapper::clip(std::string_view sceneName) const {
  for (const std::string_view wanted : {sceneName, kDefaultScene}) {
    const auto found = std::ranges::find(musicMap, wanted, &MusicMap::scene);
    if (found != musicMap.end()) return found->music;
  }
  log::Error("No default music specified.");
  return {};
}

void MusicMapper::SelectMusic(engine::Scene& scene) {
  const Ref<AudioSource> leaving = sources.at(currentSource);
  currentSource = (currentSource + 1) % sources.size();
  const Ref<AudioSource> entering = sources[currentSource];

  entering->clip = clip(scene.Name());
  entering->volume = leaving->IsPlaying() ? 1 - leaving->volume : 1;
  entering->Play();
  FadeTo(leaving, 0);
  FadeTo(entering, 1);
}

void MusicMapper::FadeTo(Ref<AudioSource> source, float volume) const {
  tween::KillAll(source);
  tween::To(source, &AudioSource::volume, volume, crossFadeDuration).Ease(Ease::OutCubic);
}

}  // namespace game
