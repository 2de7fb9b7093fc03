#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/event.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/look.h"
#include "engine/ui/pointer/pointer_router.h"

namespace engine {

class Canvas;
class Painter;
class Text;
class UiRect;

/// All canvases of this run: it lays them out, routes touches to them and paints them.
class Interface {
 public:
  using Visitor = std::function<void(UiRect&, const Look&)>;

  /// Running totals of the costly work, which stand still while nothing changes.
  struct Work {
    bool operator==(const Work&) const = default;

    std::int64_t layouts = 0;
    std::int64_t textsShaped = 0;
  };

  static Interface& Get();
  Interface();
  ~Interface();

  /// Whether the cursor is over something that stops touches, or a touch began on such a thing.
  bool PointerIsOver();
  /// The frontmost object that stops a touch at `point`, or null.
  Ref<SceneObject> TopmostAt(Vec2 point);
  /// Whether something that stops touches shows anywhere in `area`.
  bool StopsTouchesIn(const Rect& area);
  /// The part of an object's rectangle that is not clipped or off the screen; empty if it is
  /// hidden.
  Rect ScreenRect(SceneObject& object);
  /// Back to front: those with something to read that are not hidden, faded out or clipped away.
  std::vector<Ref<Text>> VisibleTexts();

  /// How far a touch moves before it is a drag.
  float DragThreshold() const { return router.dragThreshold; }
  void SetDragThreshold(float pixels) { router.dragThreshold = pixels; }

  /// Visits every active rectangle from back to front. The visitor must not change the trees.
  void Visit(const Visitor& visit);
  /// Records all canvases, between the painter's `Begin` and `Flush`.
  void Paint(Painter& painter);

  Work work;

 private:
  friend class Canvas;

  void Add(Canvas& canvas);
  void Remove(Canvas& canvas);
  void LayOut();
  void Draw();

  std::vector<Ref<Canvas>> canvases;
  PointerRouter router;
  /// Made for the first frame that is drawn.
  std::unique_ptr<Painter> ownPainter;
  std::vector<Subscription> subscriptions;
};

}  // namespace engine
