#pragma once

#include "modes/attachments/attachment_handler.h"

namespace engine {
class LimitJoint;
}  // namespace engine

namespace game {

/// A heavy ball on a rope behind a car, which hurts the cars it hits but never its own. It shrinks
/// away after a while, and goes with its car.
class WreckingBall : public Attachment {
 public:
  static void Describe(Schema<WreckingBall>& schema);

  void OnStart() override;
  void OnUpdate() override;
  void OnDestroy() override;
  void Attach(RigidBody& body) override;

 private:
  void StretchRope() const;

  static constexpr Vec3 kAnchor{0, 0, -2};

  Ref<SceneObject> ball;
  Ref<SceneObject> rope;
  float duration = 5;
  float shrinkTime = 1;
  Ref<engine::LimitJoint> joint;
  Ref<RigidBody> ballBody;
  float lifeTime = 0;
  Vec3 ballScale{1};
};

}  // namespace game
