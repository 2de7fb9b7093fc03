/*
 * Places the children of `content` on a circle and turns it. `position` counts steps without limit
 * and `angleOffset` is the angle actually drawn. The rotate actions change `position`, and
 * `Rotate` derives `selected` from it and tweens `angleOffset` to the matching rest angle. A drag
 * works the other way round, moving `angleOffset` directly and deriving `position` from it until
 * the release snaps to a step. `OnLateUpdate` lays the items out from whatever the angle is by
 * then.
 */
#include "online/widgets/complex_carousel.h"

#include <numbers>

#include "engine/animation/tween.h"
#include "engine/content/schema.h"
#include "engine/render/screen.h"

namespace game {
namespace {

constexpr float kQuickSwipeDistance = 20;
constexpr float kQuickSwipeSeconds = 1;
/// A drag across the whole screen turns the ring by this much.
constexpr float kDragTurn = 1.5f * std::numbers::pi_v<float>;

int NearestEven(float value) { return static_cast<int>(std::nearbyint(value)); }

}  // namespace

void ComplexCarousel::Describe(Schema<ComplexCarousel>& schema) {
  schema.Field("radius", &ComplexCarousel::radius);
  schema.Field("selected", &ComplexCarousel::selected);
  schema.Required("content", &ComplexCarousel::content);
  schema.Field("offset", &ComplexCarousel::offset);
  schema.Field("itemRotation", &ComplexCarousel::itemRotation);
  schema.Readout("position", &ComplexCarousel::position);
  schema.Action("RotateLeft", &ComplexCarousel::RotateLeft);
  schema.Action("RotateRight", &ComplexCarousel::RotateRight);
}

void ComplexCarousel::OnStart() {
  Rotate();
  LayOut();
}

// Runs on between drags too; the value means something only after `OnBeginDrag` has set it to 0.
void ComplexCarousel::OnUpdate() { swipeTime += Time::Delta(); }

void ComplexCarousel::OnLateUpdate() { LayOut(); }

int ComplexCarousel::ItemCount() const { return content ? content->ChildCount() : 0; }

float ComplexCarousel::angleStep() const {
  // An empty ring counts as one item, which avoids a division by zero.
  return 2 * std::numbers::pi_v<float> / static_cast<float>(std::max(ItemCount(), 1));
}

// Raising `position` by one brings the previous item to the front, so the index runs backwards.
// The remainder keeps the sign of `position`, hence the two cases: with five items, position 1
// gives 4, -1 gives 1 and 7 gives 3.
void ComplexCarousel::SelectFromPosition() {
  const int count = std::max(ItemCount(), 1);
  const int remainder = position % count;
  selected = remainder <= 0 ? -remainder : count - remainder;
}

void ComplexCarousel::Rotate() {
  SelectFromPosition();
  // Two tweens must not write `angleOffset` at once. The easing runs slightly past the target
  // before it settles.
  angleAnim.Kill();
  angleAnim = tween::To(Ref<ComplexCarousel>(this), &ComplexCarousel::angleOffset,
                        angleStep() * static_cast<float>(position), snapSpeed)
                  .Ease(Ease::OutBack);
}

void ComplexCarousel::RotateLeft() {
  ++position;
  Rotate();
}

void ComplexCarousel::RotateRight() {
  --position;
  Rotate();
}

void ComplexCarousel::Select(int index, bool animated) {
  selected = index;
  // The inverse of `SelectFromPosition`: with five items, index 2 gives position 3, which maps
  // back to 2.
  position = ItemCount() - index;
  if (animated) return Rotate();
  angleAnim.Kill();
  angleOffset = angleStep() * static_cast<float>(position);
}

void ComplexCarousel::LayOut() {
  if (!content) return;
  const Quat rotation = FromEuler(itemRotation);
  for (int i = 0; i < ItemCount(); ++i) {
    SceneObject& item = content->Child(i);
    // The quarter turn back puts an item with no other turn at the front: its cosine is 0 and its
    // sine -1, so with radius 10 it stands 10 before the offset.
    const float angle =
        angleStep() * static_cast<float>(i) + angleOffset - std::numbers::pi_v<float> / 2;
    // Depth alone separates the front item from the others, which still follow the circle in x.
    const float depth = i == selected ? std::sin(angle) * radius + offset.z : kParkedDepth;
    item.SetLocalPosition({std::cos(angle) * radius + offset.x, item.LocalPosition().y, depth});
    item.SetRotation(rotation);
  }
}

bool ComplexCarousel::WantsDrag(Vec2 direction) const {
  // A tie does not count as horizontal.
  return std::abs(direction.x) > std::abs(direction.y);
}

void ComplexCarousel::OnBeginDrag(const engine::PointerEvent& event) {
  lastPos = event.pressPosition;
  // A snap still under way would pull the ring against the finger.
  angleAnim.Kill();
  swipeTime = 0;
  startPosition = position;
}

void ComplexCarousel::OnDrag(const engine::PointerEvent& event) {
  angleOffset += event.delta.x / engine::Screen::kWidth * kDragTurn;
  // With four items a step is a third of the screen width, so the selection changes after about a
  // sixth.
  position = NearestEven(angleOffset / angleStep());
  SelectFromPosition();
}

void ComplexCarousel::OnEndDrag(const engine::PointerEvent& event) {
  const float dx = event.position.x - lastPos.x;
  // A short, fast flick that did not reach the next item still moves one step. The test for an
  // unchanged position keeps a drag that already moved on from getting an extra one.
  if (position == startPosition && std::abs(dx) > kQuickSwipeDistance &&
      swipeTime < kQuickSwipeSeconds) {
    position += dx > 0 ? 1 : -1;
  } else {
    position = NearestEven(angleOffset / angleStep());
  }
  Rotate();
}

}  // namespace game
