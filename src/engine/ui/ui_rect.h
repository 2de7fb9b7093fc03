#pragma once

#include <span>
#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/layout/placement.h"
#include "engine/ui/look.h"

namespace engine {

class Layout;
class Widget;

/// The rectangle of an interface object. Its place in the parent gives it a home; the object's
/// local position is that home plus an offset, so anything may move, turn and scale the object as
/// it would any other. World positions are logical pixels from the screen's bottom left corner.
class UiRect : public Component {
 public:
  /// Rectangles have their places before any other component wakes up.
  static constexpr int kOrder = -1000;

  static void Describe(Schema<UiRect>& schema);

  void OnCreate() override { JoinParent(); }
  void OnEnable() override { JoinParent(); }
  void OnDisable() override { InvalidateLayout(); }
  void OnObjectChanged(ObjectChange change) override;

  /// Lays out whatever has changed first, so it is never out of date on an active object.
  Vec2 Size();
  /// Around the pivot, which is the object's position.
  Rect LocalRect();
  /// The box around it on the screen, whether or not it is clipped.
  Rect ScreenRect();
  /// A point of the screen as fractions of the rectangle, from its bottom left corner.
  Vec2 FractionAt(Vec2 screenPoint);
  Vec2 Pivot() const { return pivot; }

  /// How far it has been moved from its home, with Y up.
  Vec2 Offset();
  void SetOffset(Vec2 value);

  void SetLength(Axis axis, float length);
  void SetWidth(float value) { SetLength(kHorizontal, value); }
  void SetHeight(float value) { SetLength(kVertical, value); }
  /// The part of the parent that it is placed in, as fractions from the bottom left corner.
  Rect Anchors() const { return {{anchors.x, anchors.y}, {anchors.z, anchors.w}}; }
  void SetAnchors(const Rect& value);
  /// Drops its edges, size and offset.
  void FillParent();
  /// Takes it out of the parent's layout, where it stays as it is, or puts it back.
  void SetIgnoreLayout(bool value);

  /// Lays out the whole tree that it belongs to at once, changed or not.
  void RebuildLayout();
  void InvalidateLayout() { Top().needsLayout = true; }
  void LayOutIfNeeded();

  // For layouts and for the interface's passes, which see the tree as it was last laid out.

  Ref<UiRect> Parent() const { return parent; }
  std::span<const Ref<UiRect>> Children() const { return children; }
  std::span<const Ref<Widget>> Widgets() const { return widgets; }
  /// Whether it has a `Canvas`, and so is drawn in its own turn.
  bool StartsCanvas() const { return startsCanvas; }
  bool FollowsLayout() const { return !ignoreLayout && !frozen; }
  float Grow() const { return grow; }
  AxisPlacement PlacementOn(Axis axis) const;
  /// Its fixed length, or else that of its content.
  float WantedLength(Axis axis);
  float SettledLength(Axis axis) const { return settledSize[axis]; }
  Rect SettledRect() const { return Rect::FromSize(-pivot * settledSize, settledSize); }
  /// Gives it its place on one axis, and its children theirs.
  void Assign(Axis axis, Interval interval);
  /// How it shows, given the look that its parent hands down.
  Look LookWithin(const Look& inherited) const;
  Look LookForChildren(const Look& own) const;
  Look CurrentLook() const;

 private:
  UiRect& Top();
  void JoinParent();
  void Gather();
  bool IsArranged() const { return parent && parent->layout && FollowsLayout(); }
  Rect ParentRect() const;
  void PlaceInParent(Axis axis);
  Interval IntervalInParent(Axis axis, float wanted) const;
  void MoveHome(Axis axis, Interval interval);
  void MoveTo(Vec2 localPosition) const;
  float ContentLength(Axis axis);

  std::optional<float> left;
  std::optional<float> right;
  std::optional<float> top;
  std::optional<float> bottom;
  std::optional<Insets> margin;
  Extent width;
  Extent height;
  Extents size;
  Vec2 minSize;
  Vec4 anchors{0, 0, 1, 1};
  Vec2 pivot{0.5f};
  Vec2 offset;
  float grow = 0;
  bool ignoreLayout = false;
  bool safeArea = false;

  Ref<UiRect> parent;
  std::vector<Ref<UiRect>> children;
  std::vector<Ref<Widget>> widgets;
  Ref<Layout> layout;
  bool startsCanvas = false;

  Vec2 settledSize;
  Vec2 home;
  bool hasHome = false;
  /// Per axis: the next layout puts it back at home, wherever it has been moved.
  glm::bvec2 snapsHome{true};
  bool frozen = false;

  /// Kept by the top rectangle of a tree for all of it.
  bool needsLayout = true;
  Vec2 lastScreenSize;
  Insets lastUnsafeEdges;
};

}  // namespace engine
