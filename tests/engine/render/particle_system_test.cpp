/*
 * Lets particle systems run for some seconds and checks how many particles they hold and when they
 * stop, both alone and as a parent with a child.
 */
#include "engine/render/effects/particle_system.h"

#include "support/world_test.h"

namespace engine {
namespace {

using ParticleSystemTest = test::WorldTest;

TEST_F(ParticleSystemTest, EmitsByBurstRateAndDistanceUpToItsLimit) {
  // No particle dies within the two seconds, so the count is all that was emitted. Bursts at 0,
  // 0.7 and 1.4 s make 21, and 119 moves of 0.25 make 29.75 metres, hence 29.
  const std::pair<std::string, int> cases[] = {
      {R"("burst": 7)", 7},
      {R"("burst": 7, "loop": true, "duration": 0.7)", 21},
      {R"("rate": 10, "duration": 1.05)", 10},
      {R"("ratePerMetre": 1, "loop": true)", 29},
      {R"("rate": 1000, "maxParticles": 40)", 40},
      {R"("burst": 7, "playOnEnable": false)", 0},
  };
  for (const auto& [fields, count] : cases) {
    const auto system = Spawn<ParticleSystem>(R"({"particles": {"lifetime": 9, )" + fields + "}}");
    for (int frame = 0; frame < 120; ++frame) {
      system->Object().SetPosition(kForward * (frame * 0.25f));
      RunFrames();
    }
    EXPECT_EQ(system->ParticleCount(), count) << fields;
  }
}

TEST_F(ParticleSystemTest, AnEffectPlaysAsOneAndDestroysItselfAfterItsLastParticle) {
  const auto effect = Spawn<ParticleSystem>(R"({
      "particles": {"burst": 1, "lifetime": 0.2, "playOnEnable": false, "stopAction": "Destroy"},
      "children": [{"name": "Smoke", "particles": {"rate": 30, "loop": true, "lifetime": 1}}]})");
  const auto smoke = effect->Object().Child(0).GetComponent<ParticleSystem>();
  RunFor(2);
  EXPECT_FALSE(smoke->IsPlaying());

  effect->Play();
  RunFor(2);
  effect->Stop();
  // Smoke lives for 1 s, so some is left after 0.8 s and none after 1.1 s. Only then may the
  // parent go, though its own particle died long before.
  RunFor(0.8);
  EXPECT_FALSE(smoke->IsEmitting());
  EXPECT_TRUE(smoke->IsPlaying());
  RunFor(0.3);
  EXPECT_FALSE(effect);
}

}  // namespace
}  // namespace engine
