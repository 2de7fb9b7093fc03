/*
 * Reads and changes where an interface rectangle lies, and composes how it shows. Size and
 * position queries run LayOutIfNeeded first, so they see settled lengths. A change of wanted size
 * marks the tree instead, and the next query lays it out. For looks, CurrentLook climbs to the top
 * rectangle and composes transforms on the way back down, passing each parent's look through
 * LookForChildren.
 */
#include "engine/ui/ui_rect.h"

#include "engine/content/schema.h"
#include "engine/ui/widget.h"

namespace engine {

void UiRect::Describe(Schema<UiRect>& schema) {
  schema.Field("left", &UiRect::left);
  schema.Field("right", &UiRect::right);
  schema.Field("top", &UiRect::top);
  schema.Field("bottom", &UiRect::bottom);
  schema.Field("margin", &UiRect::margin);
  schema.Field("width", &UiRect::width);
  schema.Field("height", &UiRect::height);
  schema.Field("size", &UiRect::size);
  schema.Field("minSize", &UiRect::minSize);
  schema.Field("anchors", &UiRect::anchors);
  schema.Field("pivot", &UiRect::pivot);
  schema.Field("offset", &UiRect::offset);
  schema.Field("grow", &UiRect::grow);
  schema.Field("ignoreLayout", &UiRect::ignoreLayout);
  schema.Field("safeArea", &UiRect::safeArea);
}

void UiRect::OnObjectChanged(ObjectChange change) {
  if (change == ObjectChange::Children) InvalidateLayout();
  if (change == ObjectChange::Parent) JoinParent();
}

Vec2 UiRect::Size() {
  LayOutIfNeeded();
  return settledSize;
}

Rect UiRect::LocalRect() {
  LayOutIfNeeded();
  return SettledRect();
}

Rect UiRect::ScreenRect() {
  LayOutIfNeeded();
  return CurrentLook().transform.Apply(SettledRect());
}

Vec2 UiRect::FractionAt(Vec2 screenPoint) {
  LayOutIfNeeded();
  // A transform that cannot be undone yields the pivot. The divisor is at least 1, so an empty
  // rectangle divides by no zero. With pivot 0.5 and width 200, a local x of 50 gives 0.5 + 50 /
  // 200 = 0.75.
  const Vec2 local = CurrentLook().transform.Unapply(screenPoint).value_or(Vec2());
  return pivot + local / glm::max(settledSize, Vec2(1));
}

Vec2 UiRect::Offset() {
  LayOutIfNeeded();
  return hasHome ? Vec2(Object().LocalPosition()) - home : offset;
}

void UiRect::SetOffset(Vec2 value) {
  LayOutIfNeeded();
  if (hasHome) {
    MoveTo(home + value);
  } else {
    offset = value;
  }
}

void UiRect::SetLength(Axis axis, float length) {
  const Extent extent{.fixed = length};
  if (std::exchange(axis == kHorizontal ? width : height, extent) != extent) InvalidateLayout();
}

// Anchors change nobody's wanted size, so a bar that fills costs no layout of the whole tree.
void UiRect::SetAnchors(const Rect& value) {
  if (Anchors() == value) return;
  anchors = {value.min, value.max};
  // A pending layout will read the new anchors anyway, and an arranged rectangle gets its place
  // from the parent's layout.
  if (!IsActiveAndEnabled() || Top().needsLayout || IsArranged()) return;
  PlaceInParent(kHorizontal);
  PlaceInParent(kVertical);
}

void UiRect::FillParent() {
  left = right = top = bottom = std::nullopt;
  margin.reset();
  size.fill(width = height = {});
  anchors = {0, 0, 1, 1};
  offset = {};
  InvalidateLayout();
  // The tree is marked first because SetOffset lays it out before moving, so zero is measured from
  // the new home.
  SetOffset({});
}

void UiRect::SetIgnoreLayout(bool value) {
  if (value != FollowsLayout()) return;
  LayOutIfNeeded();
  // IsArranged depends on both flags, so it is asked before they change. A child that a layout had
  // placed is frozen where it stands; any other goes on being placed by its own anchors.
  frozen = value && IsArranged();
  ignoreLayout = value && !frozen;
  snapsHome = glm::bvec2(!value);
  InvalidateLayout();
}

Look UiRect::LookWithin(const Look& inherited) const {
  const SceneObject& object = Object();
  const Quat rotation = object.LocalRotation();
  const Vec3 scale = object.LocalScale();
  Look look = inherited;
  look.transform =
      look.transform * Transform2D{Vec2(rotation * kRight) * scale.x,
                                   Vec2(rotation * kUp) * scale.y, Vec2(object.LocalPosition())};
  // A canvas starts with a fresh clip, so its ancestors do not cut it off.
  if (startsCanvas) look.clip = Look().clip;
  for (const Ref<Widget>& widget : widgets) {
    if (widget) widget->AdjustLook(look);
  }
  return look;
}

Look UiRect::LookForChildren(const Look& own) const {
  Look look = own;
  // Children shift down by the sink along this rectangle's own Y axis. The exchange zeroes it, so
  // grandchildren are not shifted a second time.
  look.transform.origin -= look.transform.yAxis * std::exchange(look.sink, 0.0f);
  for (const Ref<Widget>& widget : widgets) {
    if (widget) widget->AdjustChildrenLook(look);
  }
  return look;
}

Look UiRect::CurrentLook() const {
  return LookWithin(parent ? parent->LookForChildren(parent->CurrentLook()) : Look());
}

}  // namespace engine
