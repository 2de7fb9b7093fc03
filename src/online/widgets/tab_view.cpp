/*
 * Scrolls a strip of pages and derives the look of the whole view from the scroll position.
 * Buttons, keys and drags pick a page through SetSelected, which runs the page hooks, and
 * DoAnimation then moves the strip there. Two positions head for the same target: scrollPos
 * settles smoothly and drives the buttons, the camera and the choice of page, while
 * bounceScrollPos overshoots and places the pages. OnUpdate follows the page width first and lays
 * out only when scrollPos has moved.
 */
#include "online/widgets/tab_view.h"

#include <algorithm>

#include "engine/animation/ease.h"
#include "engine/animation/tween.h"
#include "engine/content/schema.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/ui_rect.h"
#include "online/widgets/tab_button.h"
#include "online/widgets/tab_page.h"
#include "tycoon_ui/animate.h"

namespace game {
namespace {

/// A swipe shorter than this, or slower than `kQuickSwipeSeconds`, snaps to the nearest page.
constexpr float kQuickSwipeDistance = 20;
constexpr float kQuickSwipeSeconds = 1;
constexpr float kLeastScrollChange = 0.01f;
constexpr float kColourSpeed = 20;
/// Height over width of the screens that take none and all of a tab's short-screen camera.
constexpr float kTallShape = 16.0f / 9;
constexpr float kShortShape = 4.0f / 3;

// Runs from 0 on a tall screen to 1 on a short one. A height of 1.5 times the width gives (1.778 -
// 1.5) / (1.778 - 1.333), about 0.625.
float ShortScreenShare() {
  const Vec2 size = engine::Screen::Get().Size();
  return std::clamp((kTallShape - size.y / size.x) / (kTallShape - kShortShape), 0.0f, 1.0f);
}

// A page without a TabPage component is passed over, so the component is optional.
void ForEachPage(const TabView::Tab& tab, void (TabPage::*hook)()) {
  if (!tab.page) return;
  if (const Ref<TabPage> page = tab.page->GetComponent<TabPage>()) ((*page).*hook)();
}

}  // namespace

void TabView::Tab::Describe(Schema<Tab>& schema) {
  schema.Field("tabId", &Tab::tabId);
  schema.Required("page", &Tab::page);
  schema.Required("tabBarButton", &Tab::tabBarButton);
  schema.Field("sceneCameraRotation", &Tab::sceneCameraRotation);
  schema.Field("sceneCameraMove", &Tab::sceneCameraMove);
  schema.Field("shortScreenCameraRotation", &Tab::shortScreenCameraRotation);
  schema.Field("shortScreenCameraMove", &Tab::shortScreenCameraMove);
}

void TabView::Describe(Schema<TabView>& schema) {
  schema.Required("content", &TabView::content);
  schema.Field("sceneCamera", &TabView::sceneCamera);
  schema.Field("backgroundColorSelected", &TabView::backgroundColorSelected);
  schema.Field("backgroundColorDeselected", &TabView::backgroundColorDeselected);
  schema.Field("labelColorSelected", &TabView::labelColorSelected);
  schema.Field("labelColorDeselected", &TabView::labelColorDeselected);
  schema.Field("buttonScaleSelected", &TabView::buttonScaleSelected);
  schema.Field("buttonScaleDeselected", &TabView::buttonScaleDeselected);
  schema.Field("labelScaleSelected", &TabView::labelScaleSelected);
  schema.Field("labelScaleDeselected", &TabView::labelScaleDeselected);
  schema.Field("defaultTab", &TabView::defaultTab);
  schema.Required("tabs", &TabView::tabs);
  schema.Readout("selected", &TabView::selected);
  schema.Readout("scrollPos", &TabView::scrollPos);
  schema.Action("Select", static_cast<void (TabView::*)(int)>(&TabView::Select));
  schema.Action("RotateLeft", &TabView::RotateLeft);
  schema.Action("RotateRight", &TabView::RotateRight);
}

void TabView::OnCreate() {
  for (int i = 0; i < static_cast<int>(tabs.size()); ++i) {
    const Ref<TabView> self = this;
    // The index is captured by value and stands for the tab's place in the list, so reordering
    // tabs later would make buttons select the wrong page.
    buttonSubscriptions.push_back(tabs[i].tabBarButton->onSelected.Subscribe([self, i] {
      if (self) self->Select(i);
    }));
  }
}

void TabView::OnStart() {
  if (sceneCamera) sceneCameraStartPosition = sceneCamera->LocalPosition();
  selectedIndex = Clamped(defaultTab);
  // The first frame learns the page width, and moves the strip to the page from there.
  scrollPos = bounceScrollPos = pageWidth * (static_cast<float>(selectedIndex) + 0.5f);
  // Any gap above kLeastScrollChange forces a layout on the first update, even if the width has
  // not changed.
  lastScrollPos = scrollPos + 1;
  // The hooks hear of a default page other than the first, as if it had been chosen.
  if (selectedIndex != 0) {
    ForEachPage(tabs.front(), &TabPage::OnTabPageLeave);
    ForEachPage(tabs[selectedIndex], &TabPage::OnTabPageEnter);
  }
}

void TabView::OnUpdate() {
  swipeTime += Time::Delta();
  FollowPageWidth();
  if (std::abs(lastScrollPos - scrollPos) > kLeastScrollChange) LayOut();
  const engine::Input& input = engine::Input::Get();
  if (input.WasPressed(engine::Key::Right)) RotateLeft();
  if (input.WasPressed(engine::Key::Left)) RotateRight();
}

int TabView::Clamped(int index) const {
  // The inner max keeps the upper bound at 0 for an empty list, because std::clamp needs bounds in
  // order.
  return std::clamp(index, 0, std::max(static_cast<int>(tabs.size()) - 1, 0));
}

void TabView::SetSelected(int index) {
  // Expects an index already clamped. Choosing the current page again runs no hooks.
  if (index == selectedIndex || tabs.empty()) return;
  // The leave hook still sees the old index in selected(), and the enter hook sees the new one.
  ForEachPage(tabs[selectedIndex], &TabPage::OnTabPageLeave);
  selectedIndex = index;
  ForEachPage(tabs[selectedIndex], &TabPage::OnTabPageEnter);
}

void TabView::Select(int index) {
  SetSelected(Clamped(index));
  // Runs even if the page stays the same, which brings a displaced strip back to its centre.
  DoAnimation();
}

void TabView::Select(const Tab& tab) {
  // Matches by address, so only a reference into this view's own list selects anything; a copy of
  // a tab is ignored.
  const auto found = std::ranges::find_if(tabs, [&](const Tab& one) { return &one == &tab; });
  if (found != tabs.end()) Select(static_cast<int>(found - tabs.begin()));
}

TabView::Tab* TabView::GetTab(std::string_view tabId) {
  const auto found = std::ranges::find(tabs, tabId, &Tab::tabId);
  return found == tabs.end() ? nullptr : &*found;
}

void TabView::RotateLeft() {
  SetSelected(Clamped(selectedIndex + 1));
  DoAnimation();
}

void TabView::RotateRight() {
  SetSelected(Clamped(selectedIndex - 1));
  DoAnimation();
}

void TabView::DoAnimation() {
  // Positions count from the strip's left edge to a page's centre: index 2 at a width of 400 gives
  // 1000.
  const float target = pageWidth * (static_cast<float>(selectedIndex) + 0.5f);
  const Ref<TabView> self = this;
  scrollAnim.Kill();
  bounceScrollAnim.Kill();
  scrollAnim = tween::To(self, &TabView::scrollPos, target, scrollTime).Ease(Ease::OutQuart);
  bounceScrollAnim =
      tween::To(self, &TabView::bounceScrollPos, target, scrollTime).Ease(Ease::OutBack);
}

void TabView::FollowPageWidth() {
  const float width = content->Size().x;
  // Changes of up to one unit are ignored, so rounding does not restart the animation. The width
  // starts at 0, so the first real width gets through.
  if (std::abs(width - pageWidth) <= 1) return;
  pageWidth = width;
  log::Info("Page size: {} x {}", width, content->Size().y);
  DoAnimation();
}

void TabView::LayOut() {
  lastScrollPos = scrollPos;
  // The share of the remaining way that buttons cover this frame: a third at 60 frames a second,
  // and all of it from 0.05 seconds up. The cap stops a long frame from overshooting.
  const float step = std::min(Time::Delta() * kColourSpeed, 1.0f);
  Vec3 rotation{0};
  Vec3 move{0};
  const float shortScreen = ShortScreenShare();
  for (int i = 0; i < static_cast<int>(tabs.size()); ++i) {
    const Tab& tab = tabs[i];
    const float centre = (static_cast<float>(i) + 0.5f) * pageWidth;
    if (const Ref<UiRect> page = tab.page->GetComponent<UiRect>()) {
      // At a width of 400 and a position of 600, pages 0, 1 and 2 sit at -400, 0 and 400. Only x
      // is set, so the page keeps its own height.
      page->SetOffset({centre - bounceScrollPos, page->Offset().y});
    }
    // Falls from 1 at the page's centre to 0 one width away. At position 700 and width 400, page 1
    // gets 0.75 and page 2 gets 0.25, so between two centres the weights sum to 1 and the camera
    // poses blend evenly. A width of 0 would divide by zero.
    const float weight =
        pageWidth > 0 ? 1 - std::clamp(std::abs(centre - scrollPos) / pageWidth, 0.0f, 1.0f) : 0;
    // The ease rises above 1 on its way, and the clamp keeps colours and scales within their two
    // ends.
    const float eased = Clamp01(Animate::EaseOutBack(weight));

    TabButton& button = *tab.tabBarButton;
    // The inner blend is the goal for this scroll position, and the outer one glides towards it
    // from the present colour.
    button.background->color =
        Lerp(button.background->color,
             Lerp(backgroundColorDeselected, backgroundColorSelected, eased), step);
    button.label->color =
        Lerp(button.label->color, Lerp(labelColorDeselected, labelColorSelected, eased), step);
    SceneObject& buttonObject = button.Object();
    buttonObject.SetLocalScale(Lerp(buttonObject.LocalScale(),
                                    Lerp(buttonScaleDeselected, buttonScaleSelected, eased), step));
    SceneObject& labelObject = button.label->Object();
    labelObject.SetLocalScale(Lerp(labelObject.LocalScale(),
                                   Lerp(labelScaleDeselected, labelScaleSelected, eased), step));

    rotation += weight * (tab.sceneCameraRotation + shortScreen * tab.shortScreenCameraRotation);
    move += weight * (tab.sceneCameraMove + shortScreen * tab.shortScreenCameraMove);
  }
  if (sceneCamera) {
    sceneCamera->SetLocalEuler(rotation);
    // The move is added to the position stored at the start, not to the current one, so it does
    // not pile up from frame to frame.
    sceneCamera->SetLocalPosition(sceneCameraStartPosition + move);
  }
}

bool TabView::WantsDrag(Vec2 direction) const {
  // Claims only mostly sideways drags; an exact diagonal is declined.
  return std::abs(direction.x) > std::abs(direction.y);
}

void TabView::OnBeginDrag(const engine::PointerEvent& event) {
  lastPos = event.pressPosition;
  // A running tween would fight the finger over the scroll position.
  scrollAnim.Kill();
  bounceScrollAnim.Kill();
  swipeTime = 0;
  startPosition = selectedIndex;
}

void TabView::OnDrag(const engine::PointerEvent& event) {
  // Dragging right lowers the position and brings in earlier pages. Setting both positions alike
  // makes the pages follow the finger without a bounce.
  scrollPos = bounceScrollPos = scrollPos - event.delta.x;
  // The page changes, hooks included, as soon as a boundary passes the middle. At a width of 400,
  // 850 gives page 2, while -50 floors to -1 and clamps to 0.
  if (pageWidth > 0) SetSelected(Clamped(static_cast<int>(std::floor(scrollPos / pageWidth))));
}

void TabView::OnEndDrag(const engine::PointerEvent& event) {
  const float dx = event.position.x - lastPos.x;
  // A quick swipe turns the page only if the drag has not done so already; otherwise one gesture
  // could move two pages. A swipe of -30 within 0.2 seconds goes from page 1 to page 2.
  if (selectedIndex == startPosition && std::abs(dx) > kQuickSwipeDistance &&
      swipeTime < kQuickSwipeSeconds) {
    SetSelected(Clamped(dx > 0 ? selectedIndex - 1 : selectedIndex + 1));
  } else if (pageWidth > 0) {
    SetSelected(Clamped(static_cast<int>(std::floor(scrollPos / pageWidth))));
  }
  // The drag stopped both tweens, so the strip needs new ones to settle on a page.
  DoAnimation();
}

}  // namespace game
