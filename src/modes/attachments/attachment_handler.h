#pragma once

#include <map>

#include "framework/engine_names.h"

namespace game {

class VehicleDefinition;

/// A car's named mounts: "Chassis" holds the body of its look, "Hat" a crown.
class AttachmentHandler : public Component {
 public:
  static void Describe(Schema<AttachmentHandler>& schema);
  /// Puts a fresh body of the definition's look of that id into the car's "Chassis", if it has one.
  static void AttachCustomization(SceneObject& car, const VehicleDefinition& definition,
                                  std::string_view customizationId);

  void OnCreate() override;

  /// Null when it has none of that name.
  Ref<SceneObject> GetSlot(std::string_view name) const;
  /// Hangs the object under the slot at its own local pose; false, leaving it be, without the slot.
  bool AttachObjectToSlot(SceneObject& object, std::string_view slotName) const;
  /// Destroys what hangs there at the end of the frame.
  void RemoveAllAttachments(std::string_view slotName) const;

 private:
  /// Its children are the slots.
  Ref<SceneObject> attachmentSlotsRoot;
  std::map<std::string, Ref<SceneObject>, std::less<>> attachmentSlotsByName;
};

/// What a power-up fastens to a car's body.
class Attachment : public Component {
 public:
  virtual void Attach(RigidBody& body) = 0;

 protected:
  Ref<RigidBody> attachmentTarget;
};

}  // namespace game
