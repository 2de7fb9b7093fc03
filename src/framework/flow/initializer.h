#pragma once

#include "framework/engine_names.h"

namespace game {

/// Creates the objects that last the whole run, unless they are there already.
class Initializer : public Component {
 public:
  static constexpr int kOrder = -1000;

  static void Describe(Schema<Initializer>& schema);
  static bool IsInitialized() { return *initialized; }

  void OnCreate() override;

 private:
  static inline PerRun<bool> initialized;

  std::vector<Template<>> managedObjects;
};

}  // namespace game
