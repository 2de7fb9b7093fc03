#pragma once

#include "framework/engine_names.h"

namespace engine {
class Scene;
}

namespace game {

/// The music of the online scenes: cross-fades to the track of each scene that becomes active. It
/// takes turns among the two or more audio sources on its object.
class MusicMapper : public Component {
 public:
  struct MusicMap {
    static void Describe(Schema<MusicMap>& schema);

    /// "default" stands for every scene without an entry.
    std::string scene;
    Ref<Sound> music;
  };

  static void Describe(Schema<MusicMapper>& schema);

  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

  /// Null, with an error in the log, when not even a default is mapped.
  Ref<Sound> clip(std::string_view sceneName) const;

 private:
  void SelectMusic(engine::Scene& scene);
  void FadeTo(Ref<AudioSource> source, float volume) const;

  std::vector<MusicMap> musicMap;
  float crossFadeDuration = 1;
  Ref<AudioMixer> mixer;

  std::vector<Ref<AudioSource>> sources;
  size_t currentSource = 0;
};

}  // namespace game
