/*
 * Binds a price's or reward's two fields to their design data names.
 */
#include "framework/player/currency.h"

#include "engine/content/schema.h"

namespace game {

void Currency::Describe(engine::Schema<Currency>& schema) {
  schema.Field("type", &Currency::type);
  schema.Field("amount", &Currency::amount);
}

}  // namespace game
