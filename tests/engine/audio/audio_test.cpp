/*
 * Plays a one-second hum and measures the result, with or without a sound device. PlugIn opens the
 * loopback device and starts the source looping; Listen then steps frames and records the same
 * stretch of time from the device. Loudness, peak, largest step and cycle count stand in for what
 * a listener would notice. Listen and Settled need PlugIn first, as they read from the device.
 */
#include "engine/audio/audio.h"

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/sound.h"
#include "support/allocation_counter.h"
#include "support/world_test.h"

namespace engine {
namespace {

/// Silent, as on a machine without sound, until a test plugs the loopback device in.
class AudioTest : public test::WorldTest {
 protected:
  struct Heard {
    float Loudness() const { return rms.x + rms.y; }

    Vec2 rms{0};
    float peak = 0;
    float largestStep = 0;
    int cycles = 0;
  };

  AudioTest() {
    // One note held for all eight steps, 440 cycles a second.
    AddFile("sounds/hum", R"({"loop": true, "tracks": [
        {"notes": "A4 -*7", "tones": [{"attack": 0.05, "release": 0.05}]}]})");
    source = Spawn<AudioSource>(R"({"components": [{"type": "AudioSource", "clip": "hum"}]})");
  }

  void PlugIn() {
    Audio::Get().UseDevice(AudioDevice::OpenLoopback());
    ASSERT_TRUE(Audio::Get().Device());
    source->loop = true;
    source->Play();
    Audio::Get().WaitForSounds();
  }

  Heard Listen(int frames) {
    Heard heard;
    for (int frame = 0; frame < frames; ++frame) {
      RunFrames();
      const std::vector<Vec2> samples = Audio::Get().Device()->Record(Time::kFrame);
      for (const Vec2& sample : samples) {
        // Gathers the mean of the squares over all frames; the root is taken once, after the loop.
        heard.rms += sample * sample / static_cast<float>(samples.size() * frames);
        heard.peak = std::max(heard.peak, std::abs(sample.x));
        heard.largestStep = std::max(heard.largestStep, std::abs(sample.x - lastSample));
        // Counts rising zero crossings. The exchange stands on the left of && so that it runs for
        // every sample, and it comes after the step above, which still needs the previous one.
        heard.cycles += std::exchange(lastSample, sample.x) <= 0 && sample.x > 0;
      }
    }
    heard.rms = glm::sqrt(heard.rms);
    return heard;
  }

  /// What is heard once the latest change has taken hold.
  Heard Settled() {
    // Six frames are thrown away while fades finish. The thirty that count are half a second, so
    // cycles is half the frequency.
    Listen(6);
    return Listen(30);
  }

  Ref<AudioSource> source;
  // Kept between calls, so a jump on the border of two recordings is noticed as well.
  float lastSample = 0;
};

TEST_F(AudioTest, WithoutADeviceSoundsStillLastTheirLength) {
  Time::SetScale(0);
  source->pitch = 2;
  source->Play();
  // At double pitch the hum lasts 30 frames, and a time scale of 0 does not hold it up.
  RunFrames(29);
  EXPECT_TRUE(source->IsPlaying());
  RunFrames(3);
  EXPECT_FALSE(source->IsPlaying());

  source->loop = true;
  // A one-shot ends after one pass even though the source is set to loop.
  source->PlayOneShot(source->clip);
  EXPECT_TRUE(source->IsPlaying());
  RunFrames(32);
  EXPECT_FALSE(source->IsPlaying());

  source->Play();
  EXPECT_EQ(test::CountAllocations([&] { RunFrames(200); }), 0);
  EXPECT_TRUE(source->IsPlaying());
  source->Object().SetActive(false);
  source->Play();
  EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioTest, VolumePitchAndMixerShapeWhatIsHeard) {
  PlugIn();
  const Heard full = Settled();
  EXPECT_GT(full.Loudness(), 0.2);
  EXPECT_NEAR(full.cycles, 220, 1);

  source->volume = 0.5f;
  source->pitch = 1.5f;
  source->mixer->SetDecibels("masterVolume", -6.02f);
  const Heard changed = Settled();
  // Half the volume times -6.02 dB, which is another half, gives a quarter.
  EXPECT_NEAR(changed.Loudness() / full.Loudness(), 0.25, 0.01);
  EXPECT_NEAR(changed.cycles, 330, 1);

  source->mixer->Fade("SFXVolume", kSilentDecibels, 0.05f);
  Audio::Get().PlayOneShot(source->clip);
  EXPECT_EQ(Settled().peak, 0);
}

TEST_F(AudioTest, LoopingAndStoppingMakeNoClick) {
  PlugIn();
  const float smoothStep = Settled().largestStep;
  // 61 frames are just over a second, so the loop's seam is among them.
  EXPECT_LT(Listen(61).largestStep, smoothStep * 1.05f);
  source->Object().DestroyNow();
  EXPECT_LT(Listen(6).largestStep, smoothStep * 1.5f);
  EXPECT_EQ(Listen(6).peak, 0);
}

TEST_F(AudioTest, OneShotsOverlapWithoutClippingAndGiveTheirChannelsBack) {
  PlugIn();
  const float alone = Settled().Loudness();
  source->Stop();
  for (int i = 0; i < 100; ++i) source->PlayOneShot(source->clip);
  const Heard crowd = Settled();
  EXPECT_GT(crowd.Loudness(), 1.5f * alone);
  // A hundred hums in step would go far beyond full scale if they were simply added up.
  EXPECT_LE(crowd.peak, 1.001f);

  // Four seconds, long enough for the one-shots to end.
  Listen(240);
  source->Play();
  EXPECT_NEAR(Settled().Loudness(), alone, 0.05 * alone);
}

TEST_F(AudioTest, SpatialSourceIsHeardFromItsSideAndFadesWithDistance) {
  PlugIn();
  SceneObject& ears = Spawn<AudioListener>()->Object();
  source->spatial = true;
  source->Object().SetPosition({10, 0, 0});
  const Heard near = Settled();
  EXPECT_GT(near.rms.y, 3 * near.rms.x);

  ears.SetPose({10, 0, -40}, AngleAxis(90, kUp));
  const Heard far = Settled();
  // The listener now faces +x from 40 units away, so the source is on its left. Four times the
  // distance leaves a quarter of the loudness.
  EXPECT_NEAR(far.rms.x, near.rms.y / 4, 0.01);
}

}  // namespace
}  // namespace engine
