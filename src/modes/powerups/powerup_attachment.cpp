/*
 * Starts an ability by playing optional particles, then spawning an object at an offset from the
 * car's body, fastening it and perhaps giving it a push. The particles need no vehicle; the rest
 * stops without one.
 */
#include "modes/powerups/powerup_attachment.h"

#include "engine/content/schema.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/effects/particle_system.h"
#include "modes/attachments/attachment_handler.h"
#include "racing/vehicle/vehicle_controller.h"

namespace game {

void PowerupAttachment::Describe(Schema<PowerupAttachment>& schema) {
  schema.Extends<Ability>();
  schema.Field("triggerParticles", &PowerupAttachment::triggerParticles);
  schema.Required("attachment", &PowerupAttachment::attachment);
  schema.Field("attachmentSpawnOffset", &PowerupAttachment::attachmentSpawnOffset);
  schema.Field("applyForce", &PowerupAttachment::applyForce);
}

// Every peer fastens a copy of its own.
void PowerupAttachment::StartEffect() {
  Ability::StartEffect();
  if (triggerParticles) {
    const Ref<ParticleSystem> particles =
        Instantiate(triggerParticles, Object().Position(), Object().Rotation());
    // No reference to the particles is kept, so they must remove themselves when they stop.
    particles->stopAction = ParticleSystem::StopAction::Destroy;
    particles->Play();
  }
  if (!vehicle || !vehicle->body) return;
  RigidBody& body = *vehicle->body;
  const Ref<SceneObject> object =
      Instantiate(attachment, body.Object().PointToWorld(attachmentSpawnOffset), engine::Quat{});
  // Fastening comes before the push, so the object is already held when it starts to move.
  if (const Ref<Attachment> fastened = object->GetComponent<Attachment>()) fastened->Attach(body);
  if (applyForce == Vec3{0}) return;
  if (const Ref<RigidBody> thrown = object->GetComponentInChildren<RigidBody>()) {
    // The force is given in the body's frame and multiplied by mass, so heavy and light objects
    // are set moving alike.
    thrown->AddForce(body.Object().DirectionToWorld(applyForce) * thrown->mass);
  }
}

}  // namespace game
