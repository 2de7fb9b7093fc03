/*
 * Mixes the tracks of a score into one waveform. Score::Seconds comes first, because Mixdown sizes
 * its frames by it. AddTrack then adds each note to those shared frames, along with its shares for
 * the reverb and the echo, and Finish runs them through the effects and scales the result. All
 * tracks must be in before Finish, since the level is set by the loudest sample of the whole mix.
 */
#include "engine/audio/synth/score.h"

#include <map>

#include "engine/audio/synth/ambience.h"

namespace engine {
namespace {

constexpr int kAudibleEchoes = 5;
constexpr double kClosingFadeSeconds = 0.005;
/// Enough for the effects and filters to forget how they started.
constexpr double kLoopRunUpSeconds = 6;
constexpr float kLowestHertz = 25;

double StepSeconds(const Score& score) { return 60.0 / score.tempo / score.stepsPerBeat; }

// Delays odd steps by the swing. At a tempo of 120 with 4 steps a beat, a step lasts 0.125 s, and
// a swing of 0.5 puts step 3 at 3.5 * 0.125 = 0.4375 s.
double StepTime(const Score& score, int step) {
  return (step + (step % 2 == 1 ? score.swing : 0.0)) * StepSeconds(score);
}

double HeldSeconds(const Score& score, const Score::Track& track, const NotePattern::Note& note) {
  return note.steps * StepSeconds(score) * track.gate;
}

int LongestTrackSteps(const Score& score) {
  int steps = 0;
  for (const Score::Track& track : score.tracks) steps = std::max(steps, track.pattern.steps);
  return steps;
}

// The room and the echo ring at the same time, so only the longer counts. With a release of 0.1 s,
// 3 echo steps of 0.125 s and 1.2 s of reverb, the tail is 0.1 + max(0.72, 1.875) = 1.975 s.
double TailSeconds(const Score& score, const Score::Track& track) {
  double release = 0;
  for (const Tone& tone : track.tones) release = std::max<double>(release, tone.release);
  const double room = track.reverb > 0 ? score.reverbSeconds * 0.6 : 0;
  const double echoes = track.echo > 0 ? score.echoSteps * StepSeconds(score) * kAudibleEchoes : 0;
  return release + std::max(room, echoes);
}

/// Gathers the tracks of a score, then turns them into the finished sound.
class Mixdown {
 public:
  explicit Mixdown(const Score& score) : score(score), frames(SecondsToFrames(score.Seconds())) {}

  void AddTrack(const Score::Track& track) {
    // Without frames a loop would wrap by a modulo of 0, and a pattern without steps would never
    // move `start` on.
    if (frames.empty() || track.pattern.steps == 0) return;
    // A track plays few different notes many times, so each pitch and length is rendered once.
    std::map<std::pair<int, int>, std::vector<Vec2>> rendered;
    // In a loop, a track of 12 steps beside one of 32 starts at 0, 12 and 24, and its third pass
    // is cut after 8 steps.
    const int end = score.loop ? LongestTrackSteps(score) : track.pattern.steps;
    for (int start = 0; start < end; start += track.pattern.steps) {
      for (const NotePattern::Note& note : track.pattern.notes) {
        // Stopping at the first note past the end relies on the notes being in order of step, as
        // the parser writes them.
        if (start + note.step >= end) break;
        std::vector<Vec2>& samples = rendered[{note.pitch, note.steps}];
        // A new key starts with an empty vector, which marks a note not yet rendered. Strength is
        // not in the key because AddNote applies it.
        if (samples.empty()) {
          const float hertz = PitchToHertz(static_cast<float>(note.pitch) + track.transpose);
          samples = RenderNote(track.tones, hertz, HeldSeconds(score, track, note), track.pan);
        }
        AddNote(track, samples, StepTime(score, start + note.step), note.strength);
      }
    }
  }

  Waveform Finish() const {
    std::vector<float> samples = WithAmbience();
    if (!score.loop) FadeOut(samples);
    return AtLevel(samples);
  }

 private:
  struct Frame {
    Vec2 dry{0};
    float toReverb = 0;
    float toEcho = 0;
  };

  void AddNote(const Score::Track& track, std::span<const Vec2> note, double time, float strength) {
    const float gain = DecibelsToGain(track.gain) * strength;
    size_t at = SecondsToFrames(time);
    for (const Vec2& sample : note) {
      // Past the end, a loop carries the note on from its first frame, as often as needed, while
      // any other sound drops the rest.
      if (at >= frames.size() && !score.loop) return;
      if (at >= frames.size()) at %= frames.size();
      Frame& frame = frames[at++];
      const float middle = (sample.x + sample.y) / 2 * gain;
      frame.dry += sample * gain;
      frame.toReverb += middle * track.reverb;
      frame.toEcho += middle * track.echo;
    }
  }

  /// A loop is run up to from its own end, so that its first sample follows on from its last.
  std::vector<float> WithAmbience() const {
    Reverb reverb(score.reverbSeconds);
    Echo echo(static_cast<float>(score.echoSteps * StepSeconds(score)));
    Filter leftCut(Filter::Kind::HighPass, kLowestHertz);
    // Each side needs its own filter state, so the copy is made before any sample has passed
    // through.
    Filter rightCut = leftCut;
    // Moves the effects on by one frame, so it must be called once a frame and in order, even when
    // the result is dropped.
    const auto hear = [&](const Frame& frame) {
      const Vec2 all = frame.dry + reverb.Process(frame.toReverb) + echo.Process(frame.toEcho);
      return Vec2(leftCut.Process(all.x), rightCut.Process(all.y));
    };

    const size_t runUp = score.loop && !frames.empty() ? SecondsToFrames(kLoopRunUpSeconds) : 0;
    for (size_t left = runUp; left > 0; --left) {
      // Ends on the last frame and goes round a short loop more than once: 4 frames with a run-up
      // of 6 are heard as 2, 3, 0, 1, 2, 3.
      hear(frames[frames.size() - 1 - (left - 1) % frames.size()]);
    }

    std::vector<float> samples;
    samples.reserve(frames.size() * Channels());
    for (const Frame& frame : frames) {
      const Vec2 heard = hear(frame);
      // The sum of both sides needs no halving, as AtLevel scales by the loudest sample.
      samples.push_back(score.stereo ? heard.x : heard.x + heard.y);
      if (score.stereo) samples.push_back(heard.y);
    }
    return samples;
  }

  int Channels() const { return score.stereo ? 2 : 1; }

  void FadeOut(std::span<float> samples) const {
    const size_t count =
        std::min(samples.size(), SecondsToFrames(kClosingFadeSeconds) * Channels());
    for (size_t i = 0; i < count; ++i) {
      // Counts back from the end, so the last sample becomes exactly 0.
      samples[samples.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(count);
    }
  }

  Waveform AtLevel(std::span<const float> samples) const {
    // Starts just above 0, so that silence is not divided by 0.
    float loudest = std::numeric_limits<float>::min();
    for (const float sample : samples) loudest = std::max(loudest, std::abs(sample));
    // A peak above 0 dB is held to full scale, which no sample can then exceed.
    const float peak = DecibelsToGain(std::min(score.peak, 0.0f)) * Waveform::kFullScale;
    const float boost = DecibelsToGain(std::max(score.squeeze, 0.0f));

    Waveform waveform{.channels = Channels()};
    waveform.samples.reserve(samples.size());
    for (const float sample : samples) {
      const int level = RoundToInt(Squeezed(sample / loudest, boost) * peak);
      waveform.samples.push_back(static_cast<Waveform::Sample>(level));
    }
    return waveform;
  }

  /// Multiplies quiet samples by `boost` and bends the loud ones, so that 1 stays 1.
  static float Squeezed(float sample, float boost) {
    const auto fourth = [](float value) { return value * value * value * value; };
    // With a boost of 2, a sample of 0.1 comes out near 0.2, 0.5 near 0.85, and 1 as 2 / 16^(1/4)
    // = 1.
    return sample * boost / std::sqrt(std::sqrt(1 + (fourth(boost) - 1) * fourth(sample)));
  }

  const Score& score;
  std::vector<Frame> frames;
};

}  // namespace

double Score::Seconds() const {
  // What rings on past the end of a loop wraps round, so tails add no length.
  if (loop) return LongestTrackSteps(*this) * StepSeconds(*this);
  double seconds = 0;
  for (const Track& track : tracks) {
    const double tail = TailSeconds(*this, track);
    // Looks at each note, because a long early one can outlast the last. Without notes the length
    // is 0.
    for (const NotePattern::Note& note : track.pattern.notes) {
      seconds =
          std::max(seconds, StepTime(*this, note.step) + HeldSeconds(*this, track, note) + tail);
    }
  }
  return seconds;
}

Waveform Score::Render(const std::stop_token& stop) const {
  Mixdown mixdown(*this);
  for (const Track& track : tracks) {
    mixdown.AddTrack(track);
    // A stop is noticed only between tracks, so the track in hand is finished first.
    if (stop.stop_requested()) return {};
  }
  return mixdown.Finish();
}

}  // namespace engine
