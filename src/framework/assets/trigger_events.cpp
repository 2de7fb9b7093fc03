/*
 * Fires a list of event assets in order.
 */
#include "framework/assets/trigger_events.h"

#include "engine/content/schema.h"
#include "framework/assets/scriptable_event.h"

namespace game {

void TriggerEvents::Describe(Schema<TriggerEvents>& schema) {
  schema.Required("events", &TriggerEvents::events);
  schema.Action("TriggerAll", &TriggerEvents::TriggerAll);
}

void TriggerEvents::TriggerAll() {
  // The overload without arguments is called, so each event is logged and raises 1.
  for (const Ref<ScriptableEvent>& event : events) event->Invoke();
}

}  // namespace game
