/*
 * Turns the fields that a schema binds by name into a checked score that can be rendered. OnLoad
 * checks the settings, resolves each track into plain tones and a parsed pattern, measures the
 * length, and only then hands the sound to Audio. A check that fails throws std::invalid_argument,
 * which ends the load before that last step.
 */
#include "engine/audio/sound.h"

#include "engine/audio/audio.h"
#include "engine/content/schema.h"

namespace engine {
namespace {

constexpr int kBeatsPerBar = 4;
constexpr int kMostStepsPerWord = 64;
constexpr double kLongestSeconds = 600;

// Callers state what must hold rather than what is wrong, so a NaN, which fails these comparisons,
// is refused too.
void Require(bool holds, const char* problem) {
  if (!holds) throw std::invalid_argument(problem);
}

}  // namespace

void Instrument::Describe(Schema<Instrument>& schema) {
  schema.Required("tones", &Instrument::tones);
}

void Sound::Track::Describe(Schema<Track>& schema) {
  schema.Field("instrument", &Track::instrument);
  schema.Field("tones", &Track::tones);
  schema.Required("notes", &Track::notes);
  schema.Field("phrases", &Track::phrases);
  schema.Field("stretch", &Track::stretch);
  schema.Field("gain", &Track::gain);
  schema.Field("pan", &Track::pan);
  schema.Field("transpose", &Track::transpose);
  schema.Field("gate", &Track::gate);
  schema.Field("reverb", &Track::reverb);
  schema.Field("echo", &Track::echo);
}

void Sound::Describe(Schema<Sound>& schema) {
  schema.Required("tracks", &Sound::tracks);
  schema.Field("tempo", &Sound::tempo);
  schema.Field("stepsPerBeat", &Sound::stepsPerBeat);
  schema.Field("swing", &Sound::swing);
  schema.Field("loop", &Sound::loop);
  schema.Field("stereo", &Sound::stereo);
  schema.Field("peak", &Sound::peak);
  schema.Field("squeeze", &Sound::squeeze);
  schema.Field("reverbSeconds", &Sound::reverbSeconds);
  schema.Field("echoSteps", &Sound::echoSteps);
}

void Sound::OnLoad() {
  Require(tempo > 0 && echoSteps > 0, "the tempo and the echo's steps must be above 0");
  Require(stepsPerBeat > 0 && stepsPerBeat <= kMostStepsPerWord, "stepsPerBeat is out of range");
  Require(swing >= 0 && swing < 1, "the swing must lie from 0 to 1");
  // Starts again from the settings alone, so tracks from an earlier load do not pile up.
  score = {ScoreSettings(*this)};
  for (const Track& track : tracks) score.tracks.push_back(Resolve(track));
  length = score.Seconds();
  Require(length > 0 && length < kLongestSeconds, "a sound needs notes, and under ten minutes");
  Audio::Get().Prepare(*this);
}

Score::Track Sound::Resolve(const Track& track) const {
  // Copies only the Score::Track part. The track's own tones stay in front and the instrument's
  // follow, an order that RenderNote's noise seeds depend on.
  Score::Track resolved = track;
  if (track.instrument) std::ranges::copy(track.instrument->tones, back_inserter(resolved.tones));
  Require(!resolved.tones.empty(), "a track needs an instrument or tones");
  Require(track.stretch > 0 && track.stretch <= kMostStepsPerWord, "a stretch is out of range");
  Require(track.gate > 0, "a gate must be above 0");
  for (const Tone& tone : resolved.tones) {
    Require(tone.release >= 0 && tone.release < kLongestSeconds, "a release is out of range");
  }

  // Bar lines are checked in words, not steps: 4 steps a beat and a stretch of 2 give 16 / 2 = 8
  // words. A stretch longer than a bar would give 0, which the parser would then divide by, hence
  // the floor of 1.
  const int wordsPerBar = std::max(stepsPerBeat * kBeatsPerBar / track.stretch, 1);
  resolved.pattern = NotePattern::Parse(track.notes, track.phrases, wordsPerBar);
  // Parse counts one step a word, so starts and lengths are scaled alike: with a stretch of 4, a
  // note at word 3 held for 2 words starts at step 12 and lasts 8.
  resolved.pattern.steps *= track.stretch;
  for (NotePattern::Note& note : resolved.pattern.notes) {
    note.step *= track.stretch;
    note.steps *= track.stretch;
  }
  return resolved;
}

}  // namespace engine
