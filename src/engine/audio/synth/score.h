#pragma once

#include <stop_token>
#include <vector>

#include "engine/audio/synth/note_pattern.h"
#include "engine/audio/synth/tone.h"
#include "engine/audio/synth/waveform.h"

namespace engine {

/// What holds for a whole score.
struct ScoreSettings {
  /// Beats a minute.
  float tempo = 120;
  int stepsPerBeat = 4;
  /// The share of a step by which every second step comes late.
  float swing = 0;
  /// Shorter tracks repeat, and what rings on past the end is heard at the start.
  bool loop = false;
  /// Only a sound of one channel can be placed in the world.
  bool stereo = false;
  /// The level of the loudest sample, in decibels.
  float peak = -6;
  /// Decibels by which the loudest peaks are rounded off, to make the rest louder.
  float squeeze = 0;
  float reverbSeconds = 1.2f;
  float echoSteps = 3;
};

/// All that makes a sound, be it a click or a song, as a value that another thread can work on.
struct Score : ScoreSettings {
  struct Track {
    std::vector<Tone> tones;
    NotePattern pattern;
    /// In decibels.
    float gain = 0;
    float pan = 0;
    /// In semitones.
    float transpose = 0;
    /// The share of its steps for which a note is held.
    float gate = 1;
    /// The shares sent to the room and to the echo.
    float reverb = 0;
    float echo = 0;
  };

  /// Known without rendering. A loop is as long as its longest track, and any other sound lasts
  /// until its last tail has died away.
  double Seconds() const;

  /// The same samples every time. Gives up and returns none when `stop` is requested.
  Waveform Render(const std::stop_token& stop = {}) const;

  std::vector<Track> tracks;
};

}  // namespace engine
