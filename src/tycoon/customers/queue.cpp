/*
 * Hands out the places of one line and passes a tap on to its shop.
 */
#include "tycoon/customers/queue.h"

#include <algorithm>
#include <ranges>

#include "engine/content/schema.h"
#include "framework/player/player_controller.h"
#include "tycoon/customers/queue_spot.h"
#include "tycoon/departments/department.h"

namespace game {

void Queue::Describe(Schema<Queue>& schema) {
  schema.Required("spots", &Queue::spots);
  schema.Action("Touched", &Queue::Touched);
}

void Queue::Initialize(Ref<Department> owner) {
  department = owner;
  // The index must match the order of spots, since GetOpenSpotAhead counts by it.
  for (int i = 0; i < std::ssize(spots); ++i) spots[i]->index = i;
}

void Queue::Touched() {
  PlayerController::instance->HapticSelect();
  department->ServeRandomDeskInstantly();
}

Ref<QueueSpot> Queue::GetFirstOpenSpot() const {
  Ref<QueueSpot> open;
  // Going from the back, the search ends at the first reserved spot met after a free one: with 0
  // and 2 taken of five it gives 3, and with 0, 2 and 4 taken also 3.
  for (const Ref<QueueSpot>& spot : spots | std::views::reverse) {
    if (!spot->IsReserved()) {
      open = spot;
    } else if (open) {
      break;
    }
  }
  return open;
}

Ref<QueueSpot> Queue::GetOpenSpotAhead(const QueueSpot& held) const {
  for (const Ref<QueueSpot>& spot : spots | std::views::take(held.index)) {
    if (!spot->IsReserved()) return spot;
  }
  return {};
}

bool Queue::IsQueueEmpty() const {
  return std::ranges::none_of(spots, [](const Ref<QueueSpot>& spot) { return spot->IsReserved(); });
}

}  // namespace game
