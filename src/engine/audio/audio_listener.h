#pragma once

#include "engine/scene/component.h"

namespace engine {

/// The ears that spatial sources are heard by. Of several, the one enabled last counts.
class AudioListener : public Component {
 public:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
