/*
 * Finds a car's mounts by name and hangs objects on them. OnCreate fills the map of slots once, so
 * a lookup before it finds nothing. Attaching does not empty a slot first; AttachCustomization
 * does that itself, so that one look replaces another.
 */
#include "modes/attachments/attachment_handler.h"

#include "engine/content/schema.h"
#include "engine/physics/rigid_body.h"
#include "online/items/vehicle_customization.h"
#include "online/items/vehicle_definition.h"

namespace game {

void AttachmentHandler::Describe(Schema<AttachmentHandler>& schema) {
  schema.Required("attachmentSlotsRoot", &AttachmentHandler::attachmentSlotsRoot);
}

void AttachmentHandler::AttachCustomization(SceneObject& car, const VehicleDefinition& definition,
                                            std::string_view customizationId) {
  const Ref<VehicleCustomization> customization = definition.GetCustomization(customizationId);
  const Ref<AttachmentHandler> handler = car.GetComponent<AttachmentHandler>();
  if (!customization || !customization->prefab || !handler) return;
  // Reached only when there is a new body to put in, so an unknown look leaves the old one on.
  // Clearing comes first, or the new body would be destroyed along with the old.
  handler->RemoveAllAttachments("Chassis");
  handler->AttachObjectToSlot(*Instantiate(customization->prefab), "Chassis");
}

// The slots are the root's children as the car is made; a later one of the same name wins.
void AttachmentHandler::OnCreate() {
  for (const Ref<SceneObject>& slot : attachmentSlotsRoot->Children()) {
    attachmentSlotsByName.insert_or_assign(slot->Name(), slot);
  }
}

Ref<SceneObject> AttachmentHandler::GetSlot(std::string_view name) const {
  // The map's std::less<> lets a string_view be looked up without building a std::string.
  const auto found = attachmentSlotsByName.find(name);
  return found == attachmentSlotsByName.end() ? nullptr : found->second;
}

bool AttachmentHandler::AttachObjectToSlot(SceneObject& object, std::string_view slotName) const {
  const Ref<SceneObject> slot = GetSlot(slotName);
  if (!slot) return false;
  object.SetParent(slot, Keep::LocalPose);
  return true;
}

void AttachmentHandler::RemoveAllAttachments(std::string_view slotName) const {
  if (const Ref<SceneObject> slot = GetSlot(slotName)) slot->DestroyChildren();
}

}  // namespace game
