/*
 * Synthesises one note as stereo samples. RenderNote runs a Voice for each tone and adds them up.
 * A Voice carries its phase, noise, filter state and frame count from sample to sample, so
 * NextSample has to be called once a frame, in order. Each sample passes from the oscillator
 * through the drive and the filter to the envelope. The noise seeds are counted up from 1, so the
 * same input gives the same note.
 */
#include "engine/audio/synth/tone.h"

#include <random>

#include "engine/content/schema.h"

namespace engine {
namespace {

/// Pitch, cutoff and modulation are worked out once in this many samples.
constexpr size_t kControlFrames = 8;
constexpr float kHighestStep = 0.45f;
constexpr float kTurn = 2 * kPi;

// About 1% is left once `time` reaches `decay`, as exp(-4.6) is near 0.01. A decay of 0 means no
// fall at all, so a bend then stays whole.
float Falling(float time, float decay) { return decay > 0 ? std::exp(-4.6f * time / decay) : 1; }

/// Rises as a release of the same length falls, so that a note held through a loop has no seam.
float Rising(float time, float length) {
  // A length of 0 goes straight to 1, which keeps smoothstep from getting two equal edges.
  return time < length ? glm::smoothstep(0.0f, length, time) : 1;
}

float Wobble(float time, float hertz) { return std::sin(kTurn * hertz * time); }

// Takes a double, so that the phase stays exact after many cycles. The floor also wraps negative
// values: -0.25 gives 0.75.
float Fraction(double value) { return static_cast<float>(value - std::floor(value)); }

/// A saw whose jump is rounded over two samples, which keeps most aliasing out.
float Saw(float phase, float step) {
  const float ramp = 2 * phase - 1;
  // The ramp would jump from 1 to -1, but the two corrections bring both ends to 0. The step must
  // be above 0 to divide by, and below 0.5 to keep the corrected stretches apart. UpdateControls
  // clamps it to that.
  if (phase < step) return ramp + (1 - phase / step) * (1 - phase / step);
  if (phase > 1 - step) return ramp - (1 - (1 - phase) / step) * (1 - (1 - phase) / step);
  return ramp;
}

Vec2 PanGains(float pan) {
  // The squares of both gains add up to 1, so the power holds across the range: the centre gives
  // about 0.707 a side, and -1 gives 1 and 0.
  const float angle = (std::clamp(pan, -1.0f, 1.0f) + 1) * kPi / 4;
  return {std::cos(angle), std::sin(angle)};
}

/// A tone while it sounds.
class Voice {
 public:
  Voice(const Tone& tone, float noteHertz, double heldSeconds, unsigned seed)
      : tone(tone),
        hertz(tone.hertz > 0 ? tone.hertz : noteHertz * tone.ratio),
        heldSeconds(static_cast<float>(heldSeconds)),
        filter(tone.filter, tone.cutoff, tone.resonance),
        noise(seed) {}

  float NextSample() {
    const float time = static_cast<float>(frame) / kSampleRate;
    // Frame 0 always updates, so the step is set before the oscillator first uses it.
    if (frame++ % kControlFrames == 0) UpdateControls(time);
    float sample = Oscillate();
    // Dividing by tanh(drive) keeps 1 at 1: with a drive of 2, a sample of 0.5 rises to about
    // 0.79.
    if (tone.drive > 0) sample = std::tanh(sample * tone.drive) / std::tanh(tone.drive);
    return filter.Process(sample) * Level(time);
  }

 private:
  void UpdateControls(float time) {
    // The bend dies away while the slide keeps growing. A bend of 12 that decays in 0.1 s starts
    // an octave off and is about 0.12 semitones off after that time.
    const float semitones = tone.bend * Falling(time, tone.bendDecay) + tone.slide * time +
                            tone.vibrato * Wobble(time, tone.vibratoHertz);
    step = std::clamp(hertz * std::exp2(semitones / 12) / kSampleRate, 1e-6f, kHighestStep);
    // Turns radians into cycles, the unit of the phase it is added to.
    modulation = tone.modulation * Falling(time, tone.modulationDecay) / kTurn;
    if (tone.sweep != 0) {
      filter.Tune(tone.cutoff * std::exp2(tone.sweep * Falling(time, tone.sweepDecay)));
    }
  }

  float Oscillate() {
    const float push = modulation * std::sin(kTurn * Fraction(cycles * tone.modulationRatio));
    const float phase = Fraction(cycles + push);
    cycles += step;
    switch (tone.wave) {
      case Tone::Wave::Sine:
        return std::sin(kTurn * phase);
      case Tone::Wave::Triangle:
        return 1 - 4 * std::abs(Fraction(phase + 0.25) - 0.5f);
      case Tone::Wave::Saw:
        return Saw(phase, step);
      case Tone::Wave::Square:
        // Two saws half a cycle apart cancel their slopes, which leaves -1 in the first half and 1
        // in the second, with both edges rounded.
        return Saw(phase, step) - Saw(Fraction(phase + 0.5), step);
      case Tone::Wave::Noise:
        return static_cast<float>(noise()) / static_cast<float>(std::mt19937::max()) * 2 - 1;
    }
    return 0;
  }

  float Level(float time) const {
    const float held = Rising(time, tone.attack) * Lerp(tone.sustain, 1, Falling(time, tone.decay));
    // Scales whatever level the note has reached, so letting go during the attack makes no jump. A
    // release of 0 silences it at once.
    const float released = time > heldSeconds ? Rising(time - heldSeconds, tone.release) : 0;
    // Lies between 0 and `tremolo`, so the tremolo only lowers the level.
    const float wavering = tone.tremolo * (1 - Wobble(time, tone.tremoloHertz)) / 2;
    return held * (1 - released) * (1 - wavering);
  }

  const Tone& tone;
  float hertz;
  float heldSeconds;
  Filter filter;
  std::mt19937 noise;
  size_t frame = 0;
  double cycles = 0;
  float step = 0;
  float modulation = 0;
};

}  // namespace

void Tone::Describe(Schema<Tone>& schema) {
  schema.Field("wave", &Tone::wave);
  schema.Field("gain", &Tone::gain);
  schema.Field("pan", &Tone::pan);
  schema.Field("ratio", &Tone::ratio);
  schema.Field("hertz", &Tone::hertz);
  schema.Field("bend", &Tone::bend);
  schema.Field("bendDecay", &Tone::bendDecay);
  schema.Field("slide", &Tone::slide);
  schema.Field("vibrato", &Tone::vibrato);
  schema.Field("vibratoHertz", &Tone::vibratoHertz);
  schema.Field("attack", &Tone::attack);
  schema.Field("decay", &Tone::decay);
  schema.Field("sustain", &Tone::sustain);
  schema.Field("release", &Tone::release);
  schema.Field("tremolo", &Tone::tremolo);
  schema.Field("tremoloHertz", &Tone::tremoloHertz);
  schema.Field("modulation", &Tone::modulation);
  schema.Field("modulationRatio", &Tone::modulationRatio);
  schema.Field("modulationDecay", &Tone::modulationDecay);
  schema.Field("drive", &Tone::drive);
  schema.Field("filter", &Tone::filter);
  schema.Field("cutoff", &Tone::cutoff);
  schema.Field("resonance", &Tone::resonance);
  schema.Field("sweep", &Tone::sweep);
  schema.Field("sweepDecay", &Tone::sweepDecay);
}

std::vector<Vec2> RenderNote(std::span<const Tone> tones, float hertz, double seconds, float pan) {
  std::vector<Vec2> note;
  unsigned seed = 0;
  for (const Tone& tone : tones) {
    const size_t frames = SecondsToFrames(seconds + tone.release);
    // Only ever grows, so a tone with a short release does not cut off a longer one added before
    // it.
    note.resize(std::max(note.size(), frames));
    const Vec2 gains = PanGains(pan + tone.pan) * DecibelsToGain(tone.gain);
    Voice voice(tone, hertz, seconds, ++seed);
    for (size_t frame = 0; frame < frames; ++frame) note[frame] += gains * voice.NextSample();
  }
  return note;
}

}  // namespace engine
