#pragma once

#include <array>
#include <vector>

#include "engine/physics/contact_point.h"
#include "engine/physics/simulation/contact_finder.h"
#include "engine/physics/simulation/shape.h"

namespace engine::physics {

/// What happened between two shapes in a step. The normals and the impulse act on `a`.
struct Touch {
  enum class Phase { Enter, Stay, Exit };

  Collider* a;
  Collider* b;
  Phase phase;
  bool isTrigger;
  Vec3 impulse{0};
  std::array<ContactPoint, 4> points{};
  int pointCount = 0;
};

/// The pairs of shapes that are near each other, and whether they touch.
class PairTable {
 public:
  struct Pair {
    std::uint64_t key;
    Shape* a;
    Shape* b;
    bool isTrigger;
    /// Off once the two have nothing to do with each other any more; the pair then ends.
    bool isAllowed = true;
    bool isTouching = false;
    bool wasTouching = false;
    /// One went right through the other, which counts as touching for one step.
    bool hasPassed = false;
    ContactFinder::Cache contacts;
  };

  void Add(Shape& a, Shape& b);
  /// Forgets the pairs of a shape without a word.
  void Remove(const Shape& shape);
  /// Forgets the contact points of a shape whose geometry or body is about to change.
  void DropContacts(const Shape& shape);

  template <class Rule>
  void Allow(Rule rule) {
    for (Pair& pair : pairs) pair.isAllowed = rule(*pair.a, *pair.b) && KeepsItsKind(pair);
  }

  /// Finds the contacts of the solid pairs, wakes what they disturb, and lists them for the solver.
  std::vector<btPersistentManifold*>& UpdateContacts(std::uint64_t step, float dt);
  void UpdateTriggers(std::uint64_t step);
  /// Appends what began, lasted and ended in this step, and drops the pairs that have parted.
  void Report(std::vector<Touch>& touches);

  /// The region in which a shape may have touched something since the last step.
  static Bounds ReachOf(const Shape& shape);

 private:
  static bool KeepsItsKind(const Pair& pair);
  void UpdateContact(Pair& pair, std::uint64_t step);
  void SpreadWaking();

  ContactFinder finder;
  /// Sorted by key.
  std::vector<Pair> pairs;
  std::vector<btPersistentManifold*> manifolds;
};

}  // namespace engine::physics
