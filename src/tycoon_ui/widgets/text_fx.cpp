/*
 * Passes a string on to the world text that the schema requires as "text".
 */
#include "tycoon_ui/widgets/text_fx.h"

#include "engine/content/schema.h"
#include "engine/ui/world/world_text.h"

namespace game {

void TextFX::Describe(Schema<TextFX>& schema) { schema.Required("text", &TextFX::text); }

void TextFX::SetText(std::string value) { text->SetText(std::move(value)); }

}  // namespace game
