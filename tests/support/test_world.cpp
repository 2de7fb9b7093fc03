/*
 * Gives a test its own engine world and advances it frame by frame. Each start builds the types
 * and content anew, while spawning goes through the content service as a template would, and the
 * waiting methods all come down to `RunOneFrame`.
 */
#include "support/test_world.h"

#include "app/register_types.h"
#include "engine/content/type_registry.h"
#include "support/arena_proving_ground.h"

namespace test {

using engine::ContentFiles;
using engine::Time;

ContentFiles TestContent() {
  ContentFiles files;
  files.AddFolder(ContentFiles::BesideProgram("content"));
  files.AddFolder(ContentFiles::BesideProgram("test_content"));
  return files;
}

namespace {

/// The game's, and those that only the scenes of tests/content use.
engine::TypeRegistry TestTypes() {
  engine::TypeRegistry types = app::AllTypes();
  types.Add<ArenaProvingGround>();
  return types;
}

}  // namespace

void TestWorld::StartWorld() {
  world = std::make_unique<engine::World>(TestTypes(), TestContent());
}

void TestWorld::RestartWorld() {
  // The old world must be gone before the new one is built; assigning over it would have both
  // alive for a moment.
  world.reset();
  StartWorld();
}

void TestWorld::AddFile(std::string name, std::string json) {
  engine::Service<engine::Content>().Files().Add(std::move(name), std::move(json));
}

engine::Ref<engine::SceneObject> TestWorld::Spawn(std::string json) {
  // The counter gives each call a fresh template name, even after a restart.
  const std::string name = fmt::format("spawned{}", ++spawned);
  AddFile("templates/" + name, std::move(json));
  const engine::Template<> original = engine::LoadTemplate(name);
  const engine::Ref<engine::SceneObject> object = engine::Instantiate(original);
  if (object) object->SetName(original->Name());
  return object;
}

void TestWorld::RunFrames(int count) {
  for (int i = 0; i < count; ++i) RunOneFrame();
}

// Rounds to whole frames: 2.4 frames' worth of time runs 2.
void TestWorld::RunFor(double seconds) { RunFrames(engine::RoundToInt(seconds / Time::kFrame)); }

void TestWorld::RunUntil(const std::function<bool()>& condition, double limitSeconds) {
  // A condition that already holds returns without running a frame.
  const double deadline = Time::RealNow() + limitSeconds;
  while (!condition()) {
    if (Time::RealNow() > deadline) {
      throw std::runtime_error(fmt::format("still waiting after {} seconds", limitSeconds));
    }
    RunFrames();
  }
}

}  // namespace test
