#pragma once

#include "framework/engine_names.h"

namespace game {

class Customer;

/// A place in a queue, held by the customer who stands there or is walking there.
class QueueSpot : public Component {
 public:
  void Reserve(Ref<Customer> customer) { reserver = customer; }
  void Release() { reserver = nullptr; }
  bool IsReserved() const { return bool(reserver); }

  /// 0 is the front.
  int index = 0;
  Ref<Customer> reserver;
};

}  // namespace game
