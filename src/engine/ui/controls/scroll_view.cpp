/*
 * Scrolls a child by writing its offset along one axis, and reads the position back from that
 * offset instead of storing it. Drags and wheel notches only feed `motion`; OnUpdate then asks it
 * for the next position and moves the content and the thumb. SetPosition, which
 * SetNormalizedPosition and Reveal use, stops the velocity and moves at once, within 0 and Range.
 * Forward converts between the offset's sign and the position's.
 */
#include "engine/ui/controls/scroll_view.h"

#include "engine/content/schema.h"
#include "engine/scene/time.h"

namespace engine {
namespace {

constexpr float kPixelsPerNotch = 110;
constexpr float kShortestThumb = 0.12f;

}  // namespace

void ScrollView::Describe(Schema<ScrollView>& schema) {
  schema.Required("content", &ScrollView::content);
  schema.Field("horizontal", &ScrollView::horizontal);
  schema.Field("thumb", &ScrollView::thumb);
  schema.Readout("position", &ScrollView::Position);
  schema.Action("SetNormalizedPosition", &ScrollView::SetNormalizedPosition);
}

void ScrollView::OnUpdate() {
  const float position = Position();
  const float next = motion.Advance(position, Range(), Time::UnscaledDelta());
  if (next != position) MoveContent(next);
  if (thumb) MoveThumb();
}

void ScrollView::OnDisable() {
  Clip::OnDisable();
  // Forgets a grab as well as the speed, so that the list isn't still held when it is enabled
  // again.
  motion = {};
}

float ScrollView::Measure(Axis axis) { return content ? content->WantedLength(axis) : 0; }

// A vertical list takes a drag of (20, 10), as 2 * 10 >= 20, but not one of (30, 10).
bool ScrollView::WantsDrag(Vec2 direction) const {
  // A slanting drag is more likely meant for the list than for whatever holds it.
  return 2 * std::abs(direction[Direction()]) >= std::abs(direction[1 - Direction()]);
}

void ScrollView::OnDrag(const PointerEvent& event) {
  motion.Pull(event.delta[Direction()] * Forward());
}

// Positive notches lead back towards position 0, hence the minus.
void ScrollView::OnWheel(float notches) { motion.Nudge(-notches * kPixelsPerNotch); }

float ScrollView::Position() const { return content->Offset()[Direction()] * Forward(); }

void ScrollView::SetPosition(float position) {
  motion.Stop();
  MoveContent(std::clamp(position, 0.0f, Range()));
}

float ScrollView::Range() const {
  // Content shorter than the window gives 0, which keeps the limits of the clamp in SetPosition in
  // order.
  return std::max(0.0f, content->Size()[Direction()] - Frame().Size()[Direction()]);
}

float ScrollView::NormalizedPosition() const {
  const float fraction = InverseLerp(0, Range(), Position());
  // A vertical position grows downwards but the fraction grows upwards, so a long list at position
  // 0 reads 1.
  return horizontal ? fraction : 1 - fraction;
}

void ScrollView::SetNormalizedPosition(float fraction) {
  SetPosition((horizontal ? fraction : 1 - fraction) * Range());
}

void ScrollView::Reveal(UiRect& target, float padding) {
  // Summing local positions keeps this right while a popup is still scaling in from nothing.
  Rect place = target.LocalRect().Expanded(padding);
  // Each step carries the rectangle into its parent's space, until it is in the window's own.
  for (Ref<UiRect> rect = target; rect && rect != &Frame(); rect = rect->Parent()) {
    place = place.Moved(rect->Object().LocalPosition());
  }
  const Rect window = Frame().LocalRect();
  // Each side adds a shift only if the target sticks out there. In a horizontal window from 0 to
  // 100, a target from 120 to 140 gives -40, which Forward turns into 40 more of position.
  const Vec2 shift =
      glm::max(window.min - place.min, Vec2()) + glm::min(window.max - place.max, Vec2());
  SetPosition(Position() + shift[Direction()] * Forward());
}

void ScrollView::MoveContent(float position) const {
  Vec2 offset = content->Offset();
  offset[Direction()] = position * Forward();
  content->SetOffset(offset);
}

void ScrollView::MoveThumb() const {
  // Less than one unit of overflow counts as fitting, so a rounding remainder doesn't bring up the
  // thumb.
  const bool scrolls = Range() >= 1;
  thumb->Object().Parent()->SetActive(scrolls);
  if (!scrolls) return;
  const Axis axis = Direction();
  // The share that is visible, such as 300 / 1200 = 0.25, but at least 0.12 so that the thumb of a
  // very long list can still be seen.
  const float length = std::max(kShortestThumb, Frame().Size()[axis] / content->Size()[axis]);
  Rect anchors{{0, 0}, {1, 1}};
  // The thumb travels over what its own length leaves free: at length 0.25, position 1 spans 0.75
  // to 1.
  anchors.min[axis] = NormalizedPosition() * (1 - length);
  anchors.max[axis] = anchors.min[axis] + length;
  thumb->SetAnchors(anchors);
}

}  // namespace engine
