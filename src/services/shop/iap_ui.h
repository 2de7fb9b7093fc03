#pragma once

#include "framework/engine_names.h"

namespace platform {
struct StoreProduct;
}

namespace game {

class IAPData;

/// One product's button in the store popup, with the store's own price.
class IAPUI : public Component {
 public:
  static void Describe(Schema<IAPUI>& schema);

  void OnEnable() override;
  void OnStart() override;

  void UpdateUI();
  void Purchase();

 private:
  Ref<IAPData> data;
  Ref<Text> title;
  Ref<Text> description;
  Ref<Text> price;
  Ref<Image> icon;
  Ref<Button> IAPButton;
};

/// The store popup: it leaves out what can be bought only once and has been.
class IAPStoreUI : public Component {
 public:
  static void Describe(Schema<IAPStoreUI>& schema);

  void OnEnable() override;

 private:
  Ref<SceneObject> starterPack;
  Ref<SceneObject> iapBundle;
};

/// The stand-in store's sheet: what is bought, its price, and that no money is charged.
class TestPurchaseSheet : public Component {
 public:
  static void Describe(Schema<TestPurchaseSheet>& schema);

  void Ask(const platform::StoreProduct& product, std::function<void(bool)> onAnswer);
  void Answer(bool confirmed);

 private:
  Ref<Text> productTitle;
  Ref<Text> price;
  /// Shows the product's own icon.
  Ref<Image> icon;
  std::function<void(bool)> answer;
};

/// Gives the stand-in store its sheet, for as long as this is enabled.
class TestPurchaseSheets : public Component {
 public:
  static void Describe(Schema<TestPurchaseSheets>& schema);

  void OnEnable() override;
  void OnDisable() override;

 private:
  Template<TestPurchaseSheet> sheet;
};

}  // namespace game
