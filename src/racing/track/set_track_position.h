#pragma once

#include "framework/engine_names.h"

namespace game {

/// Starts an intro camera at a random place on its path, so that no two races open on the same
/// view. A tracked dolly then rolls along behind its target.
class SetTrackPosition : public Component {
 public:
  static void Describe(Schema<SetTrackPosition>& schema);

  void OnStart() override;
  void EnableAutoDolly();
};

}  // namespace game
