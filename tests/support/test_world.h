#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/content/load.h"
#include "engine/scene/find.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/world.h"

namespace test {

/// The game's content with tests/content laid over it.
engine::ContentFiles TestContent();

/// An empty world on a virtual clock, with all the game's types and content at hand.
class TestWorld {
 public:
  TestWorld() { StartWorld(); }
  virtual ~TestWorld() = default;

  /// Ends the world and starts a new one, as a new process would.
  void RestartWorld();

  /// Lets content name a type that only this test has.
  template <class... Types>
  void AddTypes() {
    (engine::Service<engine::Content>().Types().Add<Types>(), ...);
  }

  /// Adds a content file such as "templates/gate" or "scenes/yard".
  void AddFile(std::string name, std::string json);

  /// Creates the object that `json` describes, as a template's root would be written.
  engine::Ref<engine::SceneObject> Spawn(std::string json);

  /// The same, returning the first `T` in it.
  template <class T>
  engine::Ref<T> Spawn(std::string json) {
    return Spawn(std::move(json))->GetComponentInChildren<T>(engine::Inactive::Include);
  }

  /// Creates an object with a default `T`.
  template <class T>
  engine::Ref<T> Spawn() {
    return engine::SceneObject::Create(engine::TypeInfoOf<T>().name)->template AddComponent<T>();
  }

  void RunFrames(int count = 1);
  void RunFor(double seconds);
  /// Runs frames until `condition` holds. Throws, and so fails the test, after `limitSeconds`.
  void RunUntil(const std::function<bool()>& condition, double limitSeconds = 60);

 protected:
  void StartWorld();
  virtual void RunOneFrame() { world->RunFrame(); }

  std::unique_ptr<engine::World> world;

 private:
  int spawned = 0;
};

}  // namespace test
