#pragma once

#include <span>
#include <vector>

#include "engine/audio/synth/filter.h"

namespace engine {

template <class T>
class Schema;

/// One oscillator with all that shapes it. An instrument is a few tones played together. Times are
/// in seconds, and a "decay" is the time in which something falls to a hundredth.
struct Tone {
  enum class Wave { Sine, Triangle, Saw, Square, Noise };

  static void Describe(Schema<Tone>& schema);

  Wave wave = Wave::Sine;
  /// In decibels.
  float gain = 0;
  /// -1 is left and 1 right.
  float pan = 0;

  /// Multiplies the note's frequency.
  float ratio = 1;
  /// When above 0, the frequency whatever the note.
  float hertz = 0;
  /// The pitch starts this many semitones off and settles in `bendDecay`.
  float bend = 0;
  float bendDecay = 0.1f;
  /// Semitones a second.
  float slide = 0;
  /// Semitones either way.
  float vibrato = 0;
  float vibratoHertz = 5;

  float attack = 0.003f;
  /// The level falls from 1 towards `sustain`; without a decay it stays at 1.
  float decay = 0;
  float sustain = 0;
  float release = 0.08f;
  /// The share of the level that wavers.
  float tremolo = 0;
  float tremoloHertz = 5;

  /// How many radians a second oscillator, at `modulationRatio` times the frequency, pushes the
  /// phase. It makes keys, bells and metal.
  float modulation = 0;
  float modulationRatio = 1;
  float modulationDecay = 0;

  /// Soft saturation before the filter; 0 is clean.
  float drive = 0;
  Filter::Kind filter = Filter::Kind::None;
  float cutoff = 1000;
  float resonance = Filter::kFlat;
  /// The cutoff starts this many octaves off and settles in `sweepDecay`.
  float sweep = 0;
  float sweepDecay = 0.2f;
};

/// The left and right samples of one note held for `seconds`, with its release.
std::vector<Vec2> RenderNote(std::span<const Tone> tones, float hertz, double seconds, float pan);

}  // namespace engine
