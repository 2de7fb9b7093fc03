/*
 * Drives the shop's product rows, the store screen and a confirmation sheet for the local store. A
 * row fills itself from its IAPData and the store's product, and its button starts the purchase
 * through IAPController. The store screen hides bundles the player already has each time it is
 * enabled. For the local store, TestPurchaseSheets installs a callback that creates a sheet per
 * purchase, and the sheet passes the player's answer back.
 */
#include "services/shop/iap_ui.h"

#include "engine/content/schema.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "framework/save/game_state_controller.h"
#include "framework/text/script_localization.h"
#include "platform/services/local/local_store.h"
#include "services/shop/iap_controller.h"
#include "services/shop/iap_data.h"
#include "tycoon/garage/garage_controller.h"
#include "tycoon_ui/cars/player_inventory_controller.h"
#include "tycoon_ui/ui_controller.h"

namespace game {

void IAPUI::Describe(Schema<IAPUI>& schema) {
  schema.Required("data", &IAPUI::data);
  schema.Field("title", &IAPUI::title);
  schema.Field("description", &IAPUI::description);
  schema.Required("price", &IAPUI::price);
  schema.Field("icon", &IAPUI::icon);
  schema.Required("IAPButton", &IAPUI::IAPButton);
}

// Relies on `IAPButton` being set, which the schema requires.
void IAPUI::OnEnable() { ListenWhileEnabled(IAPButton->onClick, &IAPUI::Purchase); }

void IAPUI::OnStart() { UpdateUI(); }

void IAPUI::UpdateUI() {
  if (icon && data->icon) icon->sprite = data->icon;
  const std::optional<platform::StoreProduct> product = IAPController::Product(data->Id());
  // Without a product from the store the row keeps its current texts and button state; only the
  // icon has been set by then.
  if (!product) return;
  if (title && !data->title.empty()) title->SetText(data->title);
  // What is owned for good cannot be bought again, so its button says so instead of closing the
  // store for nothing.
  price->SetText(product->owned ? ScriptLocalization::General::Purchased() : product->priceText);
  IAPButton->SetInteractable(!product->owned);
  if (description) description->SetText(product->description);
}

// The popup closes right after the purchase is started, without waiting for its result.
void IAPUI::Purchase() {
  IAPController::instance->BuyProductID(data->Id());
  UIController::instance->HidePopup(PopupType::IAPStore);
}

void IAPStoreUI::Describe(Schema<IAPStoreUI>& schema) {
  schema.Field("starterPack", &IAPStoreUI::starterPack);
  schema.Field("iapBundle", &IAPStoreUI::iapBundle);
}

// Only ever hides: nothing here turns a bundle back on.
void IAPStoreUI::OnEnable() {
  if (starterPack && SaveStore().GetDataBool(DataType::StarterPackBought, GameState::GlobalData)) {
    starterPack->SetActive(false);
  }
  const Ref<PlayerInventoryController> inventory = PlayerInventoryController::instance;
  if (iapBundle && (GarageController::LaunchOfferPurchased() ||
                    (inventory && inventory->CarUnlocked("royal")))) {
    iapBundle->SetActive(false);
  }
}

void TestPurchaseSheet::Describe(Schema<TestPurchaseSheet>& schema) {
  schema.Required("productTitle", &TestPurchaseSheet::productTitle);
  schema.Required("price", &TestPurchaseSheet::price);
  schema.Field("icon", &TestPurchaseSheet::icon);
  schema.ActionWith<bool>("Answer", &TestPurchaseSheet::Answer);
}

void TestPurchaseSheet::Ask(const platform::StoreProduct& product,
                            std::function<void(bool)> onAnswer) {
  productTitle->SetText(product.title);
  if (icon) {
    for (const Ref<IAPData>& design : IAPData::All()) {
      // A design without an icon still assigns its empty sprite, so the sheet does not keep a
      // picture that belongs to another product.
      if (design->Id() == product.definition.id) icon->sprite = design->icon;
    }
  }
  price->SetText(product.priceText);
  answer = std::move(onAnswer);
}

void TestPurchaseSheet::Answer(bool confirmed) {
  if (!answer) return;
  // Moving the callback out first makes a second press find nothing and return. It also keeps the
  // callback in a local variable, so it can still be called after the sheet's object has been told
  // to destroy itself.
  const auto onAnswer = std::exchange(answer, {});
  Object().Destroy();
  onAnswer(confirmed);
}

void TestPurchaseSheets::Describe(Schema<TestPurchaseSheets>& schema) {
  schema.Required("sheet", &TestPurchaseSheets::sheet);
}

void TestPurchaseSheets::OnEnable() {
  platform::LocalStore::Get().showSheet =
      WhileAlive([this](const platform::StoreProduct& product, std::function<void(bool)> answer) {
        const Ref<TestPurchaseSheet> shown = Instantiate(sheet, Object());
        // Makes the copy visible even if the template sheet is kept inactive.
        shown->Object().SetActive(true);
        shown->Ask(product, std::move(answer));
      });
}

// Clears the callback so that a disabled component is no longer asked to show sheets.
void TestPurchaseSheets::OnDisable() { platform::LocalStore::Get().showSheet = {}; }

}  // namespace game
