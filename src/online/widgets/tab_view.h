#pragma once

#include "engine/animation/tween/handle.h"
#include "engine/ui/pointer/pointer_handlers.h"
#include "framework/engine_names.h"

namespace game {

class TabButton;

inline constexpr Color kGrey{0.5f, 0.5f, 0.5f, 1};

/// A strip of pages side by side that swipes from one to the next, tints and scales the buttons
/// of its bar as it goes, and moves the scene's camera between a pose for each page.
class TabView : public Component, public engine::DragHandler {
 public:
  static constexpr float scrollTime = 0.3f;

  struct Tab {
    static void Describe(Schema<Tab>& schema);

    std::string tabId;
    Ref<SceneObject> page;
    Ref<TabButton> tabBarButton;
    /// Euler degrees and a move, blended by how much of the page shows.
    Vec3 sceneCameraRotation{0};
    Vec3 sceneCameraMove{0};
    /// Added to the two above as the screen gets shorter: none from 16:9 up, all of them at 3:4,
    /// where the page leaves less room for what the camera shows.
    Vec3 shortScreenCameraRotation{0};
    Vec3 shortScreenCameraMove{0};
  };

  static void Describe(Schema<TabView>& schema);

  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;

  int selected() const { return selectedIndex; }
  void Select(int index);
  void Select(const Tab& tab);
  /// Null when no tab has that id.
  Tab* GetTab(std::string_view tabId);
  /// The next page.
  void RotateLeft();
  /// The previous page.
  void RotateRight();

  void OnBeginDrag(const engine::PointerEvent& event) override;
  void OnDrag(const engine::PointerEvent& event) override;
  void OnEndDrag(const engine::PointerEvent& event) override;
  bool WantsDrag(Vec2 direction) const override;

  Ref<UiRect> content;
  Ref<SceneObject> sceneCamera;
  Color backgroundColorSelected = engine::kWhite;
  Color backgroundColorDeselected = kGrey;
  Color labelColorSelected = engine::kWhite;
  Color labelColorDeselected = kGrey;
  Vec3 buttonScaleSelected{1};
  Vec3 buttonScaleDeselected{1};
  Vec3 labelScaleSelected{1};
  Vec3 labelScaleDeselected{1};
  int defaultTab = 0;
  std::vector<Tab> tabs;

  float pageWidth = 0;
  float bounceScrollPos = 0;
  float scrollPos = 0;
  float lastScrollPos = 0;

 private:
  /// Runs the pages' hooks when it changes.
  void SetSelected(int index);
  int Clamped(int index) const;
  void DoAnimation();
  void FollowPageWidth();
  void LayOut();

  int selectedIndex = 0;
  Vec3 sceneCameraStartPosition{0};
  Tween scrollAnim;
  Tween bounceScrollAnim;
  float swipeTime = 0;
  Vec2 lastPos{0};
  int startPosition = 0;
  std::vector<Subscription> buttonSubscriptions;
};

}  // namespace game
