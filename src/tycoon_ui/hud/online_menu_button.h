#pragma once

#include "framework/engine_names.h"

namespace game {

/// The city's way into the online half: it puts the city's popups away, saves, and loads the
/// online menu in the racing mode, which drifting, the grid boost and the cars' sounds need.
class OnlineMenuButton : public Component {
 public:
  static void Describe(Schema<OnlineMenuButton>& schema);

  void Open();

 private:
  std::string menuScene;
};

}  // namespace game
