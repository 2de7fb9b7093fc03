#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Notes on a grid of equal steps.
struct NotePattern {
  using Phrases = std::map<std::string, std::string>;

  struct Note {
    int step = 0;
    int steps = 1;
    /// In semitones; 69 is A4 at 440 Hz.
    int pitch = 0;
    float strength = 1;
  };

  /// Reads words of one step each: "C4", "F#3" or "Bb2"; a chord "C4+E4+G4"; "x", a hit at A4; "-"
  /// to hold and "." to rest. A '!' after a note stresses it and a '?' softens it. "$name" stands
  /// for a phrase, "word*4" repeats a word, and "|" must fall between two bars.
  /// Throws `std::invalid_argument` with the word at fault.
  static NotePattern Parse(std::string_view text, const Phrases& phrases, int stepsPerBar);

  std::vector<Note> notes;
  int steps = 0;
};

float PitchToHertz(float pitch);

}  // namespace engine
