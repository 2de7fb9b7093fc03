#pragma once

#include "framework/engine_names.h"

namespace game {

class Department;
class QueueSpot;

/// The line in front of a shop's desks. Customers move up by themselves; a tap hurries a desk.
class Queue : public Component {
 public:
  static void Describe(Schema<Queue>& schema);

  void Initialize(Ref<Department> owner);
  void Touched();

  /// Where a newcomer goes: the front of the rearmost gap. Null when the line is full.
  Ref<QueueSpot> GetFirstOpenSpot() const;
  /// The frontmost free spot before `held`, or null.
  Ref<QueueSpot> GetOpenSpotAhead(const QueueSpot& held) const;
  bool IsQueueEmpty() const;

  /// The front comes first.
  std::vector<Ref<QueueSpot>> spots;

 private:
  Ref<Department> department;
};

}  // namespace game
