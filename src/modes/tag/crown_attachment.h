#pragma once

#include "framework/engine_names.h"
#include "net/wire/session_packets.h"

namespace game {

/// The crown that the racing mode hangs over the car in the lead.
class CrownAttachment : public Component {
 public:
  static void Describe(Schema<CrownAttachment>& schema);

  /// Who wears it.
  net::PlayerId player = 0;
  /// Whether it sits in an attachment slot; nothing sets it.
  bool attached = false;
};

}  // namespace game
