/*
 * Hangs a ball from a car on a limit joint and draws a rope between them until a timer shrinks the
 * ball away. Attach links the two, and until it has run OnUpdate has nothing to do; afterwards
 * each frame stretches the rope and advances the lifetime. The joint is added to the car's object,
 * not to this one, so OnDestroy has to remove it separately.
 */
#include "modes/forces/wrecking_ball.h"

#include "engine/content/schema.h"
#include "engine/physics/limit_joint.h"
#include "engine/physics/rigid_body.h"
#include "net/scene/network_component.h"
#include "racing/collisions/deal_collision_damage.h"

namespace game {

void WreckingBall::Describe(Schema<WreckingBall>& schema) {
  schema.Required("ball", &WreckingBall::ball);
  schema.Required("rope", &WreckingBall::rope);
  schema.Field("duration", &WreckingBall::duration);
  schema.Field("shrinkTime", &WreckingBall::shrinkTime);
}

void WreckingBall::OnStart() { ballScale = ball->LocalScale(); }

void WreckingBall::Attach(RigidBody& body) {
  if (const Ref<net::NetworkComponent> car = body.Object().GetComponent<net::NetworkComponent>()) {
    if (const Ref<DealCollisionDamage> damage =
            Object().GetComponentInChildren<DealCollisionDamage>()) {
      damage->immunePlayers.insert(car->owner);
    }
  }
  attachmentTarget = &body;
  ballBody = ball->GetComponent<RigidBody>();
  joint = body.Object().AddComponent<engine::LimitJoint>([&](engine::LimitJoint& limit) {
    limit.connectedBody = ballBody;
    limit.connectedAnchor = Vec3{0};
    limit.anchor = kAnchor;
    limit.enableCollision = true;
    limit.massScale = 0.001f;
    limit.limit = 8;
    limit.spring = 100'000;
    limit.damper = 50;
  });
}

void WreckingBall::OnUpdate() {
  // Before Attach has run both references are empty, so the object just waits here.
  if (!attachmentTarget) {
    // Its car is gone, and it goes too.
    if (ballBody) Object().Destroy();
    return;
  }
  StretchRope();
  lifeTime += Time::Delta();
  if (lifeTime < duration) return;
  // With a duration of 5 and a shrinkTime of 1, a lifeTime of 5.25 leaves 0.75 of the scale stored
  // at the start, and 6 ends it.
  const float left = 1 - (lifeTime - duration) / shrinkTime;
  if (left > 0) {
    ball->SetLocalScale(ballScale * left);
    return;
  }
  Object().Destroy();
}

void WreckingBall::StretchRope() const {
  const Vec3 anchor = attachmentTarget->Object().PointToWorld(kAnchor);
  const Vec3 end = ball->Position();
  const Vec3 d = anchor - end;
  rope->SetPosition((anchor + end) / 2.0f);
  const Vec3 scale = rope->LocalScale();
  // Centred between its ends, an 8 m rope gets a y scale of 4, which fits a mesh two units tall.
  rope->SetLocalScale({scale.x, Length(d) / 2, scale.z});
  constexpr float kDegrees = 57.29578f;
  rope->SetEuler({0, -std::atan2(d.z, d.x) * kDegrees,
                  std::atan2(d.y, std::sqrt(d.x * d.x + d.z * d.z)) * kDegrees + 90});
}

void WreckingBall::OnDestroy() {
  if (joint) joint->DestroyComponent();
}

}  // namespace game
