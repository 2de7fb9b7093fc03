#pragma once

#include "framework/engine_names.h"

namespace game {

class UIPopup;
struct WantedCounters;

/// The bar above the top popup, with the counters that it asks for.
class PopUpResourceCounter : public Component {
 public:
  static void Describe(Schema<PopUpResourceCounter>& schema);

  void OnCreate() override;

  void Initialize(UIPopup& popUp, const WantedCounters& wanted);
  /// Closes the popup too.
  void Hide();

  static inline Ref<PopUpResourceCounter> instance;

 private:
  void Show(UIPopup& popUp, const WantedCounters& wanted);
  void HideBar();
  void FollowTopPopup();

  Ref<SceneObject> container;
  Ref<SceneObject> closeButton;
  Ref<SceneObject> cashCounter;
  Ref<SceneObject> gemCounter;
  Ref<SceneObject> rpCounter;
  Ref<SceneObject> ppCounter;

  Ref<UIPopup> activePopUp;
};

}  // namespace game
