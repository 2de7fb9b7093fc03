#pragma once

#include "framework/engine_names.h"
#include "tycoon/departments/department_type.h"
#include "tycoon_ui/cars/car.h"

namespace game {

class CarCustomizationManager;
class Department;
class ProgressBarUI;
class Driver;
class GarageData;

/// The car screen: the current race car with its level and driver, the way through the garage's
/// cars, the purchase of a car sold for gems, and the stat upgrades that its rows ask for.
class UpgradeMyCarUI : public Component {
 public:
  static void Describe(Schema<UpgradeMyCarUI>& schema);

  void OnEnable() override;
  void OnDisable() override;
  void OnStart() override;

  void Initialize();
  void UpdateUI();
  void UpgradeCarStat(CarStatType statType, Ref<GarageData> departmentData);
  void UpgradeDriver();
  void SelectPreviousCar();
  void SelectNextCar();
  void PurchaseCar();
  void ShowUnlockInfo();

  Ref<CarData> GetCarData() const { return carData; }

  static inline Event<> OnCarUpgradeViewUpdated;

 private:
  void ShowCar();
  void ShowDriver();
  void SelectCar(int index);

  Ref<Text> title;
  Ref<Text> description;
  Ref<Text> level;
  Ref<Image> icon;
  Ref<Text> driverTitle;
  Ref<Text> driverDescription;
  Ref<Image> driverIcon;
  Ref<CarData> carData;
  Car car;
  Ref<SceneObject> driverUnlocked;
  Ref<SceneObject> driverLocked;
  Ref<Button> driverUpgradeButton;
  Ref<Text> driverUpgradeButtonText;
  Ref<SceneObject> purchaseButton;
  Ref<Text> purchaseText;
  Ref<SceneObject> lockedLayer;
  Color normalCarIconColor = engine::kWhite;
  Color shadowCarIconColor = engine::kBlack;
  Ref<Graphic> carGlowEffect;
  Ref<SceneObject> carLockedView;
  Ref<Text> labelUnlockDescription;
  Ref<CarCustomizationManager> carCustomizationManager;
  Ref<SceneObject> unlockedCar;
  Ref<SceneObject> lockedCar;
  Ref<SceneObject> lockIcon;
  Color unlockedColor = engine::kWhite;
  Color lockedColor = engine::kWhite;
  int carLevel = 1;
  std::shared_ptr<Driver> driver;
};

/// One stat of the car screen: its value on a bar, and the price of its next level.
class CarUpgradeItem : public Component {
 public:
  static void Describe(Schema<CarUpgradeItem>& schema);

  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override;

  void UpdateUI();
  void Upgrade();
  void ShowUpgradeInfo();

 private:
  CarStatType carStatType = CarStatType::Speed;
  DepartmentType unlockedByDepartmentType = DepartmentType::Tires;
  Ref<GarageData> departmentData;
  Ref<ProgressBarUI> progressBar;
  Ref<SceneObject> upgradeButton;
  Ref<Text> upgradeButtonText;
  Ref<Text> statsInfoText;
  Ref<Image> icon;
  /// Says what the stat waits for while it cannot be bought: its shop, or a level of it.
  Ref<Text> unlockDepartmentTitle;
  Ref<UpgradeMyCarUI> carUpgrade;

  std::string WhatItWaitsFor(const Car& car, const Department* shop) const;
};

}  // namespace game
