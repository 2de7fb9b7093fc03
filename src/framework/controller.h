#pragma once

#include "framework/engine_names.h"

namespace game {

/// Makes `candidate` the one `instance` of its class and keeps it across scenes. Where there is one
/// already, it removes `candidate` instead and returns false.
template <class T>
bool BecomeInstance(T& candidate, Ref<T>& instance) {
  if (instance) {
    candidate.DestroyComponentNow();
    return false;
  }
  instance = candidate;
  candidate.Object().Root().MakePersistent();
  return true;
}

/// A service that lasts the whole run. It does nothing until `GameController` initialises it, and
/// must bear being initialised again: a cloud restore and a changed consent both do that.
class Controller : public Component {
 public:
  virtual void Initialize() = 0;

  bool initialized = false;
};

}  // namespace game
