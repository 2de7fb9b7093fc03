#pragma once

#include "framework/engine_names.h"

namespace game {

/// Shows or hides its object outside of debug builds: on the systems that are ticked, or on all
/// when none is.
class BuildVariantOptions : public Component {
 public:
  static void Describe(Schema<BuildVariantOptions>& schema);

  void OnCreate() override;

 private:
  bool enabledInReleaseBuild = false;
  bool enabledInAndroid = false;
  bool enabledInIOS = false;
};

}  // namespace game
