#pragma once

#include "engine/content/bindable_event.h"
#include "framework/engine_names.h"

namespace game {

/// A named event that is an asset, so that content can connect what fires it to what counts it.
class ScriptableEvent : public Asset {
 public:
  static void Describe(Schema<ScriptableEvent>& schema);

  /// Logs, and fires with 1.
  void Invoke();
  void Invoke(int num) { Event.Raise(num); }

  BindableEvent<int> Event;
};

}  // namespace game
