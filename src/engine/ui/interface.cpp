/*
 * Walks the trees of all canvases from back to front and builds painting, hit tests and visibility
 * queries on that one walk. Visit settles the layout first, so its visitors see current
 * rectangles. One phase lays out and routes the pointer, another lays out again, and the draw
 * event paints. Y counts upwards here and is flipped only on the way to the painter.
 */
#include "engine/ui/interface.h"

#include "engine/input/input.h"
#include "engine/render/graphics.h"
#include "engine/render/screen.h"
#include "engine/scene/per_run.h"
#include "engine/scene/phase.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/paint/painter.h"
#include "engine/ui/ui_rect.h"

namespace engine {
namespace {

constexpr float kInvisibleAlpha = 0.004f;
/// How far shadows and outlines may reach beyond a rectangle.
constexpr float kPaintOverhang = 48;

void VisitTree(UiRect& rect, const Look& look, const Interface::Visitor& visit) {
  visit(rect, look);
  if (rect.Children().empty()) return;
  const Look inherited = rect.LookForChildren(look);
  for (const Ref<UiRect>& child : rect.Children()) {
    // Visit starts from each registered canvas by itself, so a child that starts one is left out
    // with everything below it.
    if (!child->StartsCanvas()) VisitTree(*child, child->LookWithin(inherited), visit);
  }
}

Rect VisiblePart(const UiRect& rect, const Look& look, float overhang = 0) {
  if (look.alpha < kInvisibleAlpha) return {};
  // The overhang is added after the transform, so it is in screen units and does not scale with
  // the rectangle.
  const Rect whole = look.transform.Apply(rect.SettledRect()).Expanded(overhang);
  const Rect part = whole.Intersection(look.clip).Intersection({{}, Screen::Get().Size()});
  return part.IsEmpty() ? Rect() : part;
}

bool Catches(const UiRect& rect, const Look& look, Vec2 point) {
  if (!look.catchesPointer || look.clip.IsEmpty() || !look.clip.Contains(point)) return false;
  // Undoing the transform tests a turned rectangle by its true shape, not by its bounds. A
  // transform that can't be undone catches nothing.
  const std::optional<Vec2> local = look.transform.Unapply(point);
  if (!local || !rect.SettledRect().Contains(*local)) return false;
  return std::ranges::any_of(rect.Widgets(),
                             [](const Ref<Widget>& widget) { return widget->CatchesPointer(); });
}

/// The painter counts Y downwards, both on the screen and within a rectangle.
Rect Flipped(const Rect& rect, float height) {
  // The edges swap roles: at a height of 100, a span from 10 to 30 becomes 70 to 90.
  return {{rect.min.x, height - rect.max.y}, {rect.max.x, height - rect.min.y}};
}

PaintState ToPaintState(const Look& look) {
  const float height = Screen::Get().Size().y;
  const Transform2D flipScreen{{1, 0}, {0, -1}, {0, height}};
  const Transform2D flipLocal{{1, 0}, {0, -1}};
  // Read from right to left: the painter's local point is turned Y-up, moved to the screen by the
  // look, then turned Y-down again.
  return {flipScreen * look.transform * flipLocal, Flipped(look.clip, height), look.alpha};
}

}  // namespace

Interface& Interface::Get() { return Service<Interface>(); }

Interface::Interface() {
  subscriptions.push_back(OnPhase(Phase::Interface).Subscribe([this] {
    // Layout comes first, so that touches meet the rectangles where they now are.
    LayOut();
    router.Route(*this, Input::Get());
  }));
  subscriptions.push_back(OnPhase(Phase::Layout).Subscribe([this] { LayOut(); }));
  subscriptions.push_back(Graphics::Get().OnDrawInterface.Subscribe([this] { Draw(); }));
}

// Defined here because the header only declares Painter, and destroying the owned one needs the
// full type.
Interface::~Interface() = default;

bool Interface::PointerIsOver() {
  return router.HoldsATouch() || TopmostAt(Input::Get().PointerPosition());
}

Ref<SceneObject> Interface::TopmostAt(Vec2 point) {
  Ref<SceneObject> topmost;
  Visit([&](UiRect& rect, const Look& look) {
    // Later rectangles lie in front, so the last match wins and the walk must run to its end.
    if (Catches(rect, look, point)) topmost = rect.Object();
  });
  return topmost;
}

bool Interface::StopsTouchesIn(const Rect& area) {
  bool stops = false;
  Visit([&](UiRect& rect, const Look& look) {
    // A walk can't be broken off. Once something is found, this skips the rest and keeps a later
    // rectangle from overwriting the answer.
    if (stops || !look.catchesPointer) return;
    if (std::ranges::none_of(rect.Widgets(),
                             [](const Ref<Widget>& widget) { return widget->CatchesPointer(); })) {
      return;
    }
    stops = VisiblePart(rect, look).Overlaps(area);
  });
  return stops;
}

Rect Interface::ScreenRect(SceneObject& object) {
  Rect found;
  Visit([&](UiRect& rect, const Look& look) {
    // An object the walk never meets, such as an inactive one, leaves the result empty.
    if (&rect.Object() == &object) found = VisiblePart(rect, look);
  });
  return found;
}

std::vector<Ref<Text>> Interface::VisibleTexts() {
  std::vector<Ref<Text>> texts;
  Visit([&](UiRect& rect, const Look& look) {
    const Ref<Text> text = rect.GetComponent<Text>();
    if (!text || !text->IsEnabled() || text->GetText().empty()) return;
    if (text->color.a < kInvisibleAlpha || VisiblePart(rect, look).IsEmpty()) return;
    texts.push_back(text);
  });
  return texts;
}

void Interface::Visit(const Visitor& visit) {
  LayOut();
  for (const Ref<Canvas>& canvas : canvases) {
    VisitTree(canvas->Frame(), canvas->Frame().CurrentLook(), visit);
  }
}

void Interface::Paint(Painter& painter) {
  Visit([&](UiRect& rect, const Look& look) {
    // The overhang keeps a panel just off the screen painted while its shadow may still reach in.
    if (rect.Widgets().empty() || VisiblePart(rect, look, kPaintOverhang).IsEmpty()) return;
    painter.state = ToPaintState(look);
    // A height of 0 only negates Y, which matches the local flip in ToPaintState.
    const Rect box = Flipped(rect.SettledRect(), 0);
    for (const Ref<Widget>& widget : rect.Widgets()) widget->Paint(painter, box, look);
  });
  painter.state = {};
}

void Interface::Draw() {
  if (canvases.empty()) return;
  if (!ownPainter) ownPainter = std::make_unique<Painter>();
  const Screen& screen = Screen::Get();
  ownPainter->Begin(screen.Size(), screen.Size() * screen.Scale());
  Paint(*ownPainter);
  ownPainter->Flush();
}

void Interface::Add(Canvas& canvas) {
  const auto order = [](const Ref<Canvas>& other) { return other->SortOrder(); };
  // A canvas goes behind none of its equals: among the same sort order, the one added last is in
  // front. The search relies on the list being sorted, so an order must not change while its
  // canvas is listed.
  canvases.insert(std::ranges::upper_bound(canvases, canvas.SortOrder(), {}, order), canvas);
}

void Interface::Remove(Canvas& canvas) { std::erase(canvases, &canvas); }

void Interface::LayOut() {
  for (const Ref<Canvas>& canvas : canvases) canvas->Frame().LayOutIfNeeded();
}

}  // namespace engine
