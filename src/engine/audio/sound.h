#pragma once

#include <vector>

#include "engine/audio/synth/score.h"
#include "engine/content/asset.h"

namespace engine {

/// Tones that several sounds share.
class Instrument : public Asset {
 public:
  static constexpr std::string_view kFolder = "sounds";

  static void Describe(Schema<Instrument>& schema);

  std::vector<Tone> tones;
};

/// An effect or a piece of music, written as notes for instruments. See docs/audio.md.
class Sound : public Asset, public ScoreSettings {
 public:
  static constexpr std::string_view kFolder = "sounds";

  static void Describe(Schema<Sound>& schema);
  void OnLoad() override;

  /// In seconds.
  double Length() const { return length; }
  const Score& GetScore() const { return score; }

 private:
  struct Track : Score::Track {
    static void Describe(Schema<Track>& schema);

    Ref<Instrument> instrument;
    std::string notes;
    NotePattern::Phrases phrases;
    /// The steps that one word of the notes lasts.
    int stretch = 1;
  };

  Score::Track Resolve(const Track& track) const;

  std::vector<Track> tracks;

  Score score;
  double length = 0;
};

}  // namespace engine
