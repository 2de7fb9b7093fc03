#pragma once

#include "engine/scene/event.h"

namespace engine {

/// The points of a frame at which the engine's systems do their work, in order.
enum class Phase {
  /// Input and finished requests. Scene loads and pending `OnStart` follow.
  Input,
  /// Once a physics step, before `OnPhysicsStep`.
  BeforePhysicsStep,
  /// Once a physics step, after `OnPhysicsStep`: simulate, then report contacts.
  PhysicsStep,
  /// Once a frame, however many steps it had.
  AfterPhysics,
  /// Interface events. `OnUpdate`, routines and delayed calls follow.
  Interface,
  Tweens,
  Agents,
  /// `OnLateUpdate` follows.
  Animators,
  /// For what must see where everything ended up: cameras, effects, sound.
  AfterLateUpdate,
  Layout,
  Draw,
  /// After the end-of-frame routines and the deferred destruction.
  EndOfFrame,
};

/// A system keeps its `Subscription` as a member: `OnPhase(Phase::Tweens).Subscribe(...)`.
Event<>& OnPhase(Phase phase);

}  // namespace engine
