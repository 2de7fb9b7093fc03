#pragma once

#include "framework/engine_names.h"
#include "framework/player/currency.h"

namespace game {

class Department;

/// The price tag of something that is bought by a tap. It glitters while the player can pay.
class Purchaseable : public Component {
 public:
  static void Describe(Schema<Purchaseable>& schema);

  void OnEnable() override;

  void Initialize();
  void UpdateUI();
  /// Pays the price, if the balance suffices.
  bool Purchase() const;
  void Show() const;
  void Hide() const;

  /// 0 is free.
  double price = 0;
  CurrencyType priceCurrency = CurrencyType::Cash;
  bool initialized = false;
  Ref<Department> department;

 private:
  bool IsFree() const { return price <= 0; }
  bool IsAffordable() const;

  Ref<WorldText> priceText;
  Ref<ParticleSystem> availableEffect;
};

}  // namespace game
