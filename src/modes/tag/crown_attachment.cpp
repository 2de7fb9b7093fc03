#include "modes/tag/crown_attachment.h"

#include "engine/content/schema.h"

namespace game {

void CrownAttachment::Describe(Schema<CrownAttachment>& schema) {
  schema.Field("attached", &CrownAttachment::attached);
  schema.Readout("player", [](const CrownAttachment& crown) { return int{crown.player}; });
}

}  // namespace game
