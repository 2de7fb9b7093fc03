/*
 * Lays out a tree of rectangles in one go from its top. LayOutIfNeeded gathers the active children
 * and enabled widgets, then places everything horizontally, then vertically, so heights can depend
 * on settled widths. On each axis PlaceInParent finds an interval, Assign turns it into a home and
 * a position, and the children follow, through the parent's Layout or by their own anchors.
 * JoinParent gives a newcomer a provisional home before any of this has run.
 */
#include "engine/content/schema.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/interface.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/ui_rect.h"

namespace engine {
namespace {

Insets UnsafeEdges() {
  const Screen::Insets& insets = Screen::Get().safeAreaInsets;
  return {insets.top, insets.right, insets.bottom, insets.left};
}

/// Any parent within an interface gets a rectangle, so content need not spell it out.
Ref<UiRect> RectAbove(const SceneObject& object) {
  const Ref<SceneObject> above = object.Parent();
  const bool isInInterface = above && (above->GetComponentInParent<UiRect>(Inactive::Include) ||
                                       above->GetComponentInParent<Widget>(Inactive::Include));
  // A rectangle added here calls JoinParent from its own OnCreate, so gaps further up are filled
  // the same way.
  return isInInterface ? above->GetOrAddComponent<UiRect>() : nullptr;
}

}  // namespace

UiRect& UiRect::Top() { return parent ? parent->Top() : *this; }

// It takes its place at once, so that a position set straight afterwards is not disturbed. One
// that was given a position beforehand keeps it.
void UiRect::JoinParent() {
  const Ref<UiRect> newParent = RectAbove(Object());
  const bool isNewcomer = !hasHome || newParent != parent;
  const Vec2 position = Object().LocalPosition();
  // A position other than home plus offset, or other than zero before there is a home, was set by
  // someone else and is kept below.
  const bool wasMoved = position != (hasHome ? home + offset : Vec2());
  // The parent is set before the tree is marked, since Top climbs through it and must reach the
  // new tree.
  parent = newParent;
  snapsHome = glm::bvec2(true);
  InvalidateLayout();
  if (!isNewcomer) return;

  frozen = false;
  startsCanvas = static_cast<bool>(GetComponent<Canvas>());
  for (const Axis axis : {kHorizontal, kVertical}) {
    // Nothing has been gathered yet, so content cannot be measured; without a fixed length the
    // last settled one stands in until the next layout.
    MoveHome(axis, IntervalInParent(axis, PlacementOn(axis).length.value_or(settledSize[axis])));
  }
  hasHome = true;
  MoveTo(wasMoved ? position : home + offset);
}

void UiRect::RebuildLayout() {
  InvalidateLayout();
  LayOutIfNeeded();
}

void UiRect::LayOutIfNeeded() {
  UiRect& root = Top();
  const Vec2 screenSize = Screen::Get().Size();
  const bool screenChanged =
      root.lastScreenSize != screenSize || root.lastUnsafeEdges != UnsafeEdges();
  if (!root.hasHome || !(root.needsLayout || screenChanged)) return;
  // Cleared before the work, so a size query made during the layout returns at once instead of
  // starting another, and a change made meanwhile stays marked for the next one.
  root.needsLayout = false;
  root.lastScreenSize = screenSize;
  root.lastUnsafeEdges = UnsafeEdges();
  ++Interface::Get().work.layouts;
  root.Gather();
  root.PlaceInParent(kHorizontal);
  root.PlaceInParent(kVertical);
}

void UiRect::Gather() {
  widgets.clear();
  Object().AppendComponents(widgets);
  std::erase_if(widgets, [](const Ref<Widget>& widget) { return !widget->IsEnabled(); });
  layout = nullptr;
  for (const Ref<Widget>& widget : widgets) {
    // The first enabled layout in component order wins; further ones still count as widgets.
    if (!layout) layout = widget.As<Layout>();
  }
  startsCanvas = static_cast<bool>(GetComponent<Canvas>());

  children.clear();
  for (int i = 0; i < Object().ChildCount(); ++i) {
    const SceneObject& object = Object().Child(i);
    const Ref<UiRect> child =
        object.IsActiveInHierarchy() ? object.GetComponent<UiRect>() : nullptr;
    // A child that has not yet joined this rectangle is left out until its JoinParent marks the
    // tree again.
    if (!child || child->parent != this) continue;
    children.push_back(child);
    child->Gather();
  }
}

AxisPlacement UiRect::PlacementOn(Axis axis) const {
  const bool horizontal = axis == kHorizontal;
  const Extent& own = horizontal ? width : height;
  // A width or height that is set beats the same axis of size.
  const Extent& extent = own.IsSet() ? own : size[axis];
  AxisPlacement placement{.anchorMin = anchors[axis],
                          .anchorMax = anchors[axis + 2],
                          .start = horizontal ? left : bottom,
                          .end = horizontal ? right : top,
                          .length = extent.fixed,
                          .hugsContent = extent.hugsContent,
                          .minLength = minSize[axis]};
  if (margin) {
    // An edge of its own beats the margin: with a margin of 10 all round and left at 4, the start
    // is 4 and the end 10.
    placement.start = placement.start.value_or(margin->Start(axis));
    placement.end = placement.end.value_or(margin->End(axis));
  }
  return placement;
}

float UiRect::WantedLength(Axis axis) {
  const AxisPlacement placement = PlacementOn(axis);
  // The minimum applies to content alone. With a minimum of 80, content of 50 wants 80, but a
  // fixed length of 50 stays 50.
  return placement.length ? *placement.length : std::max(ContentLength(axis), placement.minLength);
}

// Without a layout, the children that span it count as content, and those at an edge as trimming.
float UiRect::ContentLength(Axis axis) {
  float length = 0;
  for (const Ref<Widget>& widget : widgets) length = std::max(length, widget->Measure(axis));
  // The layout is itself one of the widgets, so its Measure has already been counted.
  if (layout) return length;
  for (const Ref<UiRect>& child : children) {
    const AxisPlacement placement = child->PlacementOn(axis);
    if (placement.SticksToOneEdge() || child->ignoreLayout) continue;
    length = std::max(length, child->WantedLength(axis) + placement.Margins());
  }
  return length;
}

Rect UiRect::ParentRect() const {
  if (parent) return parent->SettledRect();
  // A top rectangle with a canvas lies in the screen, measured from the bottom left corner; one
  // without has an empty parent area.
  return startsCanvas ? Rect{{}, Screen::Get().Size()} : Rect();
}

Interval UiRect::IntervalInParent(Axis axis, float wanted) const {
  // Anchors work within the room left by the unsafe edges. In a parent 1000 wide with 50 unsafe on
  // the left, a rectangle that fills it starts at 50 and is 950 long.
  const Interval room =
      (safeArea ? UnsafeEdges() : Insets()).Inside(axis, ParentRect().Size()[axis]);
  const Interval interval = PlacementOn(axis).Resolve(room.length, wanted);
  return {room.start + interval.start, interval.length};
}

void UiRect::PlaceInParent(Axis axis) {
  // A stretching rectangle takes its length from the parent, so its content is not measured.
  Assign(axis, IntervalInParent(axis, PlacementOn(axis).Stretches() ? 0 : WantedLength(axis)));
}

void UiRect::Assign(Axis axis, Interval interval) {
  const float oldHome = home[axis];
  MoveHome(axis, interval);
  Vec2 position = Object().LocalPosition();
  const bool snaps = IsArranged() && (snapsHome[axis] || home[axis] != oldHome);
  const bool wasAtRest = position[axis] == oldHome + offset[axis];
  // A rectangle at rest follows its home, and one that was moved keeps its distance: if home goes
  // from 100 to 120, a position of 130 becomes 150. An arranged one drops the distance when its
  // home changes or a snap is due.
  position[axis] =
      snaps || wasAtRest ? home[axis] + offset[axis] : position[axis] + (home[axis] - oldHome);
  snapsHome[axis] = false;
  MoveTo(position);

  if (layout) layout->Arrange(axis);
  for (const Ref<UiRect>& child : children) {
    // Arranged children have just been placed by the layout, and frozen ones keep their place.
    if (!child->IsArranged() && !child->frozen) child->PlaceInParent(axis);
  }
}

void UiRect::MoveHome(Axis axis, Interval interval) {
  settledSize[axis] = interval.length;
  // The parent's area surrounds its pivot, so its minimum is often negative. With a parent minimum
  // of -100, a start of 20, a length of 60 and pivot 0.5, home is -100 + 20 + 30 = -50.
  home[axis] = ParentRect().min[axis] + interval.start + interval.length * pivot[axis];
}

void UiRect::MoveTo(Vec2 localPosition) const {
  const Vec3 current = Object().LocalPosition();
  // Writes nothing when the place is unchanged, and keeps the object's own Z.
  if (Vec2(current) != localPosition) Object().SetLocalPosition({localPosition, current.z});
}

}  // namespace engine
