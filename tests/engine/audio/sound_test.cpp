/*
 * Renders sounds to samples and judges them by measurement. The shipped sounds are checked for
 * level and for clicks at their ends or loop seam, a small recipe for exact timing and pitch, and
 * faulty recipes for a single error that names the file. FirstChannel turns a waveform into
 * floats, on which the other helpers work.
 */
#include "engine/audio/sound.h"

#include <numeric>

#include "support/world_test.h"

namespace engine {
namespace {

class SoundTest : public test::WorldTest {};

/// The first channel, in -1..1.
std::vector<float> FirstChannel(const Waveform& waveform) {
  std::vector<float> samples;
  // Channels are interleaved, so stepping by their number stays on the first one.
  for (size_t i = 0; i < waveform.samples.size(); i += waveform.channels) {
    samples.push_back(static_cast<float>(waveform.samples[i]) / Waveform::kFullScale);
  }
  return samples;
}

float Rms(std::span<const float> samples) {
  // The 0.0 makes the sum a double, which keeps long sounds from losing precision.
  const double sum = std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0);
  return static_cast<float>(std::sqrt(sum / static_cast<double>(samples.size())));
}

/// The step from the last sample to the first must be no larger than the steps around it.
void ExpectSeamless(std::vector<float> samples) {
  constexpr size_t kNearby = 200;
  // Brings the last 200 samples to the front, so the seam lies between index 199 and 200 with
  // ordinary neighbours on both sides. The samples are passed by value for this, and there must be
  // at least 400 of them.
  std::ranges::rotate(samples, samples.end() - kNearby);
  float largestStep = 0;
  for (size_t i = 1; i < 2 * kNearby; ++i) {
    if (i != kNearby) largestStep = std::max(largestStep, std::abs(samples[i] - samples[i - 1]));
  }
  EXPECT_LE(std::abs(samples[kNearby] - samples[kNearby - 1]), largestStep);
  // Silence before the seam would pass the step check, so the end must also carry at least a tenth
  // of the overall level.
  EXPECT_GT(Rms(std::span(samples).first(kNearby)), Rms(samples) / 10) << "a gap before the seam";
}

TEST_F(SoundTest, EveryShippedSoundIsAudibleUnclippedAndFreeOfClicksAtItsEnds) {
  const std::vector<Ref<Sound>> sounds = LoadAssets<Sound>();
  // Without this, finding no sounds would let the loop pass with nothing checked.
  ASSERT_FALSE(sounds.empty());
  for (const Ref<Sound>& sound : sounds) {
    SCOPED_TRACE(sound->AssetPath());
    const std::vector<float> samples = FirstChannel(sound->GetScore().Render());
    ASSERT_EQ(samples.size(), SecondsToFrames(sound->Length()));
    const auto [lowest, highest] = std::ranges::minmax(samples);
    EXPECT_LT(std::max(-lowest, highest), DecibelsToGain(-3));
    EXPECT_GT(Rms(samples), DecibelsToGain(-36));
    if (sound->loop) {
      ExpectSeamless(samples);
    } else {
      EXPECT_LT(std::abs(samples.front()), 0.005);
      // The last 15 milliseconds must have died away.
      EXPECT_LT(Rms(std::span(samples).last(SecondsToFrames(0.015))), 0.005) << "cut off";
    }
  }
}

TEST_F(SoundTest, NotesComeAtTheirTimeAndPitch) {
  AddFile("sounds/beep", R"({"tempo": 60, "stepsPerBeat": 2, "tracks": [
      {"notes": ". A4", "stretch": 2, "transpose": 12, "tones": [{"release": 0.25}]}]})");
  const Ref<Sound> beep = LoadAsset<Sound>("beep");
  // A step is half a second, stretched to one: a rest, a note and then 0.25 of release make 2.25.
  EXPECT_DOUBLE_EQ(beep->Length(), 2.25);

  const std::vector<float> samples = FirstChannel(beep->GetScore().Render());
  EXPECT_EQ(Rms(std::span(samples).first(kSampleRate)), 0);
  int cycles = 0;
  for (int i = kSampleRate; i < 2 * kSampleRate; ++i)
    cycles += samples[i] <= 0 && samples[i + 1] > 0;
  // Twelve semitones above A4 is 880 cycles a second, counted over the one second that the note
  // lasts.
  EXPECT_NEAR(cycles, 880, 1);
}

TEST_F(SoundTest, FaultyRecipeIsOneErrorThatNamesItsFile) {
  const char* const cases[] = {R"({"tracks": []})", R"({"tracks": [{"notes": "C4"}]})",
                               R"({"tracks": [{"notes": "C4 Q", "tones": [{}]}]})",
                               R"({"tempo": 0, "tracks": [{"notes": "C4", "tones": [{}]}]})",
                               R"({"tempo": 0.001, "tracks": [{"notes": "C4", "tones": [{}]}]})"};
  for (const char* recipe : cases) {
    RestartWorld();
    AddFile("sounds/faulty", recipe);
    EXPECT_FALSE(LoadAsset<Sound>("faulty")) << recipe;
    EXPECT_THAT(TakeEngineErrors(), testing::ElementsAre(testing::HasSubstr("sounds/faulty")));
  }
}

}  // namespace
}  // namespace engine
