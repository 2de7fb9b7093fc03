/*
 * Describes an event asset and fires it from the Invoke action.
 */
#include "framework/assets/scriptable_event.h"

#include "engine/content/schema.h"

namespace game {

void ScriptableEvent::Describe(Schema<ScriptableEvent>& schema) {
  schema.Field("Event", &ScriptableEvent::Event);
  // The lambda picks the overload without arguments, as the bare name would be ambiguous.
  schema.Action("Invoke", [](ScriptableEvent& event) { event.Invoke(); });
}

void ScriptableEvent::Invoke() {
  log::Info("Event: {} triggered.", Name());
  Invoke(1);
}

}  // namespace game
