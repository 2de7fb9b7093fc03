#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/physics/simulation/body.h"
#include "engine/physics/simulation/constraint.h"
#include "engine/physics/simulation/pair_table.h"
#include "engine/physics/simulation/shape_index.h"
#include "engine/physics/simulation/solver.h"

namespace engine::physics {

/// Bodies, shapes and joints, and the step that moves them. It knows nothing of scene objects and
/// owns none of its parts, which must be removed before they end. A step costs by what moves.
class Simulation {
 public:
  /// Per layer, a bit for each layer that it meets.
  using LayerMatrix = std::array<std::uint32_t, 32>;

  Simulation(Vec3 gravity, const LayerMatrix& matrix) : gravity(gravity), matrix(matrix) {}

  void Add(Shape& shape) { shape.id = ++lastShapeId; }
  void Remove(Shape& shape);
  void SetGeometry(Shape& shape, Geometry geometry);
  void SetTraits(Shape& shape, const Shape::Traits& traits);
  /// Puts the shape on a body, or with none into the world, at `pose` in that space.
  void Place(Shape& shape, Body* body, const Pose& pose);

  void Add(Body& body);
  /// Its shapes must have left it.
  void Remove(Body& body);
  void SetTraits(Body& body, const Body::Traits& traits);
  void Teleport(Body& body, const Pose& pose);
  /// For a move of its transform, which takes a kinematic body through the triggers on the way.
  void Follow(Body& body, const Pose& pose);

  void Add(Constraint& constraint);
  void Remove(Constraint& constraint);

  /// Returns the touches of this step, in an order that depends only on the order of creation.
  std::span<const Touch> Step(float dt);

  const ShapeIndex& Index();
  std::uint32_t LayersMetBy(int layer) const { return matrix[layer]; }

 private:
  enum class Move { Teleport, Travel };

  void MoveShape(Shape& shape, const Pose& pose, Move move);
  void MoveShapes(Body& body, Move move);
  void Detach(Shape& shape);
  void NoteChange(Shape& shape);
  void CountJoint(const Constraint& constraint, int change);
  bool MayTouch(const Shape& a, const Shape& b) const;
  void PairChangedShapes();
  void Advance(Body& body, float dt);
  Vec3 StopAtScenery(const Shape& shape, Vec3 motion) const;
  void ForgetTravel();

  Vec3 gravity;
  LayerMatrix matrix;
  ShapeIndex index;
  PairTable pairs;
  Solver solver;
  std::vector<Body*> bodies;
  std::vector<Constraint*> constraints;
  /// The shapes that changed since the end of the last step.
  std::vector<Shape*> changed;
  std::vector<Touch> touches;
  std::uint32_t lastShapeId = 0;
  /// The number of the step that is running or comes next.
  std::uint64_t step = 1;
};

}  // namespace engine::physics
