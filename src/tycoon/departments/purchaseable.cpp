/*
 * Shows the price of a shop, plays an effect while the player can pay it, and takes the payment.
 * The label and effect are refreshed on `Initialize` and whenever cash changes. `IsFree` decides
 * for the label, the effect and the payment alike, so the three agree.
 */
#include "tycoon/departments/purchaseable.h"

#include "engine/content/schema.h"
#include "engine/core/unicode.h"
#include "engine/render/effects/particle_system.h"
#include "engine/ui/world/world_text.h"
#include "framework/player/player_controller.h"
#include "framework/text/script_localization.h"
#include "tycoon/economy/cash_display.h"

namespace game {

void Purchaseable::Describe(Schema<Purchaseable>& schema) {
  schema.Field("price", &Purchaseable::price);
  schema.Field("priceCurrency", &Purchaseable::priceCurrency);
  schema.Required("priceText", &Purchaseable::priceText);
  schema.Required("availableEffect", &Purchaseable::availableEffect);
}

void Purchaseable::OnEnable() {
  ListenWhileEnabled(PlayerController::OnCurrencyCashUpdated, &Purchaseable::UpdateUI);
}

void Purchaseable::Initialize() {
  UpdateUI();
  initialized = true;
}

void Purchaseable::UpdateUI() {
  // Cash events can arrive before a department is assigned; the tag stays untouched until then.
  if (!department) return;
  priceText->SetText(IsFree() ? engine::unicode::ToUpper(ScriptLocalization::General::FREE())
                              : CashLabel(price));
  if (IsAffordable()) {
    availableEffect->Play();
  } else {
    availableEffect->Stop();
  }
}

bool Purchaseable::IsAffordable() const {
  // A balance equal to the price is enough.
  return IsFree() || PlayerController::instance->GetCurrency(priceCurrency) >= price;
}

bool Purchaseable::Purchase() const {
  // A free item never reaches the player's currency. The caller must check the result, as false
  // means that nothing was bought.
  return IsFree() || PlayerController::instance->UseCurrency(priceCurrency, price);
}

void Purchaseable::Show() const { priceText->Object().SetActive(true); }

void Purchaseable::Hide() const { priceText->Object().SetActive(false); }

}  // namespace game
