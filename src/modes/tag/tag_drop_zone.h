#pragma once

#include "engine/physics/contact_listener.h"
#include "framework/engine_names.h"
#include "net/scene/network_component.h"

namespace game {

class ScriptableEvent;

/// A place to deliver the crown to. The peer that drives the carrier detects the delivery, pays
/// for it, makes the next crown and tells the others who delivered.
class TagDropZone : public net::NetworkComponent, public ContactListener {
 public:
  static void Describe(Schema<TagDropZone>& schema);

  void OnCreate() override;
  void OnStart() override;
  void OnTriggerEnter(Collider& other) override;
  void Serialize(net::NetworkWriter& writer) override;
  void Deserialize(net::NetworkReader& reader, net::PlayerId sender) override;

  /// A delivery by `collider`'s car, also one that rides in a snowball.
  void Deliver(Collider& collider);
  void ShowReturnMessage(net::PlayerId sender);

  Ref<ParticleSystem> dropEffect;
  Ref<ScriptableEvent> returnCrownEvent;
  Ref<AudioSource> returnSfx;
  net::PlayerId returningPlayerId = 0;
};

}  // namespace game
