#pragma once

#include <optional>

#include "engine/content/bindable_event.h"
#include "engine/core/log.h"
#include "engine/scene/component.h"

namespace net {

/// Covers the screen with the state of the network and, in a debug build, the newest lines of the
/// log.
class NetworkDebugger : public engine::Component {
 public:
  static void Describe(engine::Schema<NetworkDebugger>& schema);

  void OnEnable() override;
  void OnDisable() override { recorder.reset(); }
  void OnLateUpdate() override;

  void SetVisible(bool value) { visible = value; }

 private:
  void CollectLog();

  bool visible = false;
  /// Active while `visible`, and given its text through `onText`.
  engine::Ref<engine::SceneObject> box;
  engine::BindableEvent<const std::string&> onText;

  std::optional<engine::log::Recorder> recorder;
  /// Newest first.
  std::string buffer;
};

}  // namespace net
