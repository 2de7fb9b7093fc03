/*
 * Reads a track's text into notes on a grid of steps, and converts pitches to hertz. Parse runs
 * one Reader over the text, which splits it at spaces and takes each word as a bar line, a phrase
 * to read in turn, a hold, a rest or a chord. The pattern's step count doubles as the cursor:
 * chords start at it and bar lines are checked against it.
 */
#include "engine/audio/synth/note_pattern.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

namespace engine {
namespace {

constexpr int kConcertPitch = 69;
constexpr int kDeepestPhrase = 8;
constexpr int kMostWords = 100'000;
constexpr float kStressed = 1.3f;
constexpr float kSoftened = 0.55f;

[[noreturn]] void Refuse(std::string_view word, std::string_view reason) {
  throw std::invalid_argument(fmt::format("\"{}\" {}", word, reason));
}

/// Takes the text up to `separator`, and the separator, off the front of `text`.
std::string_view TakeUntil(std::string_view& text, char separator) {
  // Without a separator the front is the whole text, and the clamp below then leaves `text` empty.
  const std::string_view front = text.substr(0, text.find(separator));
  text.remove_prefix(std::min(front.size() + 1, text.size()));
  return front;
}

int ParsePitch(std::string_view name) {
  if (name == "x") return kConcertPitch;
  // A letter's index is its distance from C in semitones, with '?' filling the places of the
  // altered notes. F#3 gives (3 + 1) * 12 + 5 + 1 = 54.
  constexpr std::string_view kLetters = "C?D?EF?G?A?B";
  const bool altered = name.size() == 3 && (name[1] == '#' || name[1] == 'b');
  // The length is tested first, so the empty name in "C4++E4" is refused before its characters are
  // read.
  if ((name.size() != 2 && !altered) || name[0] < 'A' || name[0] > 'G' || name.back() < '0' ||
      name.back() > '9') {
    Refuse(name, "is not a note");
  }
  const int octave = name.back() - '0';
  const int alteration = !altered ? 0 : name[1] == '#' ? 1 : -1;
  return (octave + 1) * 12 + static_cast<int>(kLetters.find(name[0])) + alteration;
}

int ParseRepeats(std::string_view digits) {
  int count = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), count);
  // The parser stops at the first character that is no digit, so "4x" is caught by comparing the
  // end. A number too large for an int sets the error.
  if (error != std::errc() || end != digits.data() + digits.size() || count < 1) {
    Refuse(digits, "is not a number of repeats");
  }
  return count;
}

class Reader {
 public:
  Reader(const NotePattern::Phrases& phrases, int stepsPerBar)
      : phrases(phrases), stepsPerBar(stepsPerBar) {}

  void ReadText(std::string_view text, int depth) {
    while (!text.empty()) {
      std::string_view rest = TakeUntil(text, ' ');
      if (rest.empty()) continue;
      const std::string_view word = TakeUntil(rest, '*');
      const int repeats = rest.empty() ? 1 : ParseRepeats(rest);
      for (int i = 0; i < repeats; ++i) ReadWord(word, depth);
    }
  }

  NotePattern pattern;

 private:
  void ReadWord(std::string_view word, int depth) {
    // Counts words after repeats and phrases are expanded, which bounds what a short text with
    // nested repeats can grow into.
    if (++wordsRead > kMostWords) Refuse(word, "makes the pattern too long");
    if (word == "|") return CheckBarLine();
    if (word.starts_with('$')) return ReadPhrase(word, depth);

    if (word == "-") {
      // Lengthens the whole last chord. After a rest there is nothing from firstSounding on, so a
      // hold only passes time: "C4+E4 - . -" gives two notes of 2 steps in a pattern of 4.
      for (size_t i = firstSounding; i < pattern.notes.size(); ++i) ++pattern.notes[i].steps;
    } else {
      firstSounding = pattern.notes.size();
      if (word != ".") ReadChord(word);
    }
    ++pattern.steps;
  }

  void CheckBarLine() const {
    // With 16 steps a bar, a line after 20 steps is reported as 4 of the 16 steps of bar 2.
    if (pattern.steps % stepsPerBar == 0) return;
    Refuse("|", fmt::format("comes after {} of the {} steps of bar {}", pattern.steps % stepsPerBar,
                            stepsPerBar, pattern.steps / stepsPerBar + 1));
  }

  void ReadPhrase(std::string_view word, int depth) {
    const auto phrase = phrases.find(std::string(word.substr(1)));
    if (phrase == phrases.end()) Refuse(word, "is not a phrase of this track");
    // Eight phrases may nest. A ninth level is taken for a cycle, which would otherwise recurse
    // without end.
    if (depth == kDeepestPhrase) Refuse(word, "contains itself");
    ReadText(phrase->second, depth + 1);
  }

  void ReadChord(std::string_view word) {
    // The mark ends the word and holds for the whole chord.
    const float strength = word.ends_with('!') ? kStressed : word.ends_with('?') ? kSoftened : 1;
    if (strength != 1) word.remove_suffix(1);
    do {
      pattern.notes.push_back({pattern.steps, 1, ParsePitch(TakeUntil(word, '+')), strength});
    } while (!word.empty());
  }

  const NotePattern::Phrases& phrases;
  int stepsPerBar;
  int wordsRead = 0;
  size_t firstSounding = 0;
};

}  // namespace

NotePattern NotePattern::Parse(std::string_view text, const Phrases& phrases, int stepsPerBar) {
  Reader reader(phrases, stepsPerBar);
  reader.ReadText(text, 0);
  return std::move(reader.pattern);
}

float PitchToHertz(float pitch) { return 440 * std::exp2((pitch - kConcertPitch) / 12); }

}  // namespace engine
