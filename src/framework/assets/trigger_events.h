#pragma once

#include "framework/engine_names.h"

namespace game {

class ScriptableEvent;

/// Lets a button or an animation fire event assets.
class TriggerEvents : public Component {
 public:
  static void Describe(Schema<TriggerEvents>& schema);

  void TriggerAll();

 private:
  std::vector<Ref<ScriptableEvent>> events;
};

}  // namespace game
