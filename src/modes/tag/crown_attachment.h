#pragma once

#include "framework/engine_names.h"
#include "net/wire/session_packets.h"

namespace game {

class Floater;

/// The crown that the racing mode hangs over the car in the lead. What hangs over that car, its
/// name first, rises to stand clear of it while it is worn.
class CrownAttachment : public Component {
 public:
  static void Describe(Schema<CrownAttachment>& schema);

  void OnLateUpdate() override;
  void OnDisable() override { Lower(); }

  /// Who wears it.
  net::PlayerId player = 0;
  /// Whether it sits in an attachment slot; nothing sets it.
  bool attached = false;
  /// Screen pixels by which the wearer's floaters rise.
  float floaterLift = 44;

 private:
  void Lower();

  Ref<SceneObject> wearer;
  std::vector<Ref<Floater>> raised;
};

}  // namespace game
